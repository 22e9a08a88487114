#pragma once

#include <QImage>

#include <span>

// The tables of painters behind assets::Picture. Each picture is painted by its own
// function, deterministically, at its natural size.
namespace zk::assets {

struct PictureEntry {
    const char* name;
    QImage (*paint)();
};

// Block sprites, laser pieces, signs, cursors, icon, lit balls, style samples and flags.
std::span<const PictureEntry> SpritePictures();
// The languages' flags alone, 32 x 32.
std::span<const PictureEntry> FlagPictures();
// The level photographs, the main window's backdrop and the logo.
std::span<const PictureEntry> PhotoPictures();

}  // namespace zk::assets
