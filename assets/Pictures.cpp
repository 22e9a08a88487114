/*
 * Looks a name up in the sprite table, then the photo table, and runs the entry's painter on the
 * first request; Pixmap converts what Picture holds. Both keep their results in function-local
 * maps without a lock, so calls must not overlap between threads. Map nodes never move, so
 * returned references stay good as the maps grow.
 */
#include "assets/Pictures.h"

#include <map>
#include <string>

#include "assets/Catalog.h"

namespace zk::assets {
namespace {

const PictureEntry* Find(std::string_view name) {
    for (auto table : {SpritePictures(), PhotoPictures()}) {
        for (const auto& entry : table) {
            if (name == entry.name) return &entry;
        }
    }
    return nullptr;
}

}  // namespace

const QImage& Picture(std::string_view name) {
    static std::map<std::string, QImage, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const PictureEntry* entry = Find(name);
    // The painter finishes before emplace touches the map, so it may call Picture itself, as the
    // block pictures do for their quadrants. An unknown name is stored too.
    return cache.emplace(std::string(name), entry ? entry->paint() : QImage()).first->second;
}

const QPixmap& Pixmap(std::string_view name) {
    static std::map<std::string, QPixmap, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    return cache.emplace(std::string(name), QPixmap::fromImage(Picture(name))).first->second;
}

std::vector<std::string_view> PictureNames() {
    std::vector<std::string_view> names;
    for (auto table : {SpritePictures(), PhotoPictures()}) {
        for (const auto& entry : table) names.emplace_back(entry.name);
    }
    return names;
}

}  // namespace zk::assets
