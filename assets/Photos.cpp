#include "assets/Catalog.h"

namespace assets {

std::span<const PictureEntry> PhotoPictures() { return {}; }

}  // namespace assets
