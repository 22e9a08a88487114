#include "assets/Catalog.h"

namespace assets {

std::span<const PictureEntry> SpritePictures() { return {}; }

}  // namespace assets
