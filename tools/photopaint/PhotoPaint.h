#pragma once

#include <QImage>

#include <span>

// The painters of the level photographs, the main window's backdrop and the logo. The
// build runs them once (zk-photobake) and carries the results inside the program; the
// game itself only decodes them (assets/Photos.cpp).
namespace zk::photopaint {

constexpr int kPhotoWidth = 297, kPhotoHeight = 424;

QImage PaintGeysir0();
QImage PaintGeysir1();
QImage PaintEldfell();
QImage PaintSheep();
QImage PaintWaterfall();
// The backdrop around the given photograph of the well.
QImage PaintBackdrop(const QImage& wellPhoto);
QImage PaintLogo();

struct PaintedPicture {
    const char* name;
    QImage (*paint)();
};
// Every picture painted here, by the name the game gives it.
std::span<const PaintedPicture> PaintedPictures();

}  // namespace zk::photopaint
