#pragma once

#include <QImage>
#include <QPixmap>

#include <string_view>
#include <vector>

// Every picture of the game by the name the game gives it ("emp", "p11b", "geysir0",
// "pause", "cursor-hand", ...). Each is painted once, on first use, and then shared: a
// picture is never copied per cell.
namespace zk::assets {

// The picture; a null image for an unknown name.
const QImage& Picture(std::string_view name);
// The same picture as a pixmap, for widgets (needs the GUI application).
const QPixmap& Pixmap(std::string_view name);
// Every name, sprites first, in the order of the tables.
std::vector<std::string_view> PictureNames();

}  // namespace zk::assets
