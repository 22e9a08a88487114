#pragma once

#include <QImage>
#include <QPoint>

#include <initializer_list>
#include <utility>

// The painters behind the sprite table (Sprites.cpp). Each returns its picture at its
// natural size; opaque pictures are RGB32, those with a transparent ground ARGB32.
namespace zk::assets::sprites {

// The PAUSE and GAME OVER signs, 200 x 200.
QImage PauseSign();
QImage GameOverSign();

// The mouse pointers, 32 x 32, and the program's icon.
QImage MainCursor();
QImage HandCursor();
QImage WellCursor();
QImage PanelCursor();
QImage Icon();

// The lit menu balls: one picture for Start and Scores, one for Options and Help, one
// for Info and Exit.
QImage BlueBall();
QImage PinkBall();
QImage RedBall();

// Paints pixel art: each character of a row that appears in the palette becomes that
// colour at origin + (column, row); any other character leaves the pixel alone.
void PaintArt(QImage& image, QPoint origin, std::initializer_list<const char*> rows,
              std::initializer_list<std::pair<char, QRgb>> palette);

}  // namespace zk::assets::sprites
