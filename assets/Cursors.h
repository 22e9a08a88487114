#pragma once

#include <QCursor>
#include <QPoint>

#include <string_view>

// The game's own mouse pointers: "cursor-main", "cursor-hand", "cursor-well", "cursor-panel".
namespace zk::assets {

// The hot spot of a cursor picture.
QPoint HotSpot(std::string_view cursorName);
// The cursor made of the picture and its hot spot.
QCursor GameCursor(std::string_view cursorName);

}  // namespace zk::assets
