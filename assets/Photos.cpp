#include <QImage>
#include <QString>

#include "assets/Catalog.h"

namespace zk::assets {
namespace {

// Painted at build time (tools/photopaint, zk-photobake) and carried as resources:
// decoding costs about a millisecond a picture, painting a hundred or more.
QImage Decode(const char* name) {
    return QImage(QStringLiteral(":/photos/") + QLatin1String(name) + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::span<const PictureEntry> PhotoPictures() {
    static const PictureEntry table[] = {
        {"geysir0", [] { return Decode("geysir0"); }},   {"geysir1", [] { return Decode("geysir1"); }},
        {"eldfell", [] { return Decode("eldfell"); }},   {"sheep", [] { return Decode("sheep"); }},
        {"waterf", [] { return Decode("waterf"); }},     {"backdrop", [] { return Decode("backdrop"); }},
        {"zkLogo", [] { return Decode("zkLogo"); }},
    };
    return table;
}

}  // namespace zk::assets
