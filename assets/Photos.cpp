#include <QImage>
#include <QString>

#include "assets/Catalog.h"

namespace assets {
namespace {

// Painted at build time (PhotoPaint*.cpp) and carried as resources.
template <const char* Name>
QImage Decode() {
    return QImage(QStringLiteral(":/photos/") + QLatin1String(Name) + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

constexpr char kGeysir0[] = "geysir0", kGeysir1[] = "geysir1", kEldfell[] = "eldfell", kSheep[] = "sheep",
               kWaterf[] = "waterf", kBackdrop[] = "backdrop", kLogo[] = "zkLogo";

}  // namespace

std::span<const PictureEntry> PhotoPictures() {
    static const PictureEntry table[] = {
        {kGeysir0, Decode<kGeysir0>}, {kGeysir1, Decode<kGeysir1>}, {kEldfell, Decode<kEldfell>}, {kSheep, Decode<kSheep>},
        {kWaterf, Decode<kWaterf>},   {kBackdrop, Decode<kBackdrop>}, {kLogo, Decode<kLogo>},
    };
    return table;
}

}  // namespace assets
