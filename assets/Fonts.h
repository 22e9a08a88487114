#pragma once

#include <QFont>

namespace zk::assets {

// Registers the embedded Comic Neue faces; safe to call more than once.
void LoadFonts();

// The game's "Comic Sans MS", at a size in pixels.
QFont ComicFont(int pixelSize, bool bold);

}  // namespace zk::assets
