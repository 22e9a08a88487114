// The language flags: 32 x 32 icons on a transparent ground, each flag the full width
// with a one-pixel black border, in pure colours. Each language names its flag's picture
// (texts/Languages.cpp).
#include <functional>

#include "assets/Catalog.h"
#include "assets/SpritePainters.h"

namespace zk::assets {
namespace {

using sprites::PaintArt;

const QRgb kRed = qRgb(255, 0, 0), kWhite = qRgb(255, 255, 255), kBlue = qRgb(0, 0, 255);
const QRgb kYellow = qRgb(255, 255, 0), kBlack = qRgb(0, 0, 0);

// top and bottom are the border rows; colour(x, y) fills the inside, in flag
// coordinates: x 0 to 29 across, y from 0 below the top border.
QImage Flag(int top, int bottom, const std::function<QRgb(int, int)>& colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool border = y == top || y == bottom || x == 0 || x == 31;
            image.setPixel(x, y, border ? kBlack : colour(x - 1, y - top - 1));
        }
    }
    return image;
}

QRgb Bands(int at, std::initializer_list<std::pair<int, QRgb>> bands) {
    for (const auto& [size, colour] : bands) {
        if (at < size) return colour;
        at -= size;
    }
    return kBlack;
}

// A cross: the upright after `across` columns, the bar after `down` rows, each `width`
// wide in `colour`, edged by `edge` pixels of `edgeColour` on either side.
QRgb Cross(int x, int y, int across, int down, QRgb field, QRgb colour, QRgb edgeColour, int edge) {
    const int width = 3;
    const auto inBand = [&](int at, int first) { return at >= first && at < first + width + 2 * edge; };
    const auto inCore = [&](int at, int first) { return at >= first + edge && at < first + edge + width; };
    if (inCore(x, across) || inCore(y, down)) return colour;
    if (inBand(x, across) || inBand(y, down)) return edgeColour;
    return field;
}

QImage FlagUs() {
    return Flag(6, 25, [](int x, int y) {
        if (x < 13 && y < 9) return (x + y) % 2 == 0 ? kBlue : kWhite;
        return y % 2 == 0 ? kWhite : kRed;
    });
}

QImage FlagDe() {
    return Flag(6, 25, [](int, int y) { return Bands(y, {{5, kBlack}, {7, kRed}, {6, kYellow}}); });
}

QImage FlagFr() {
    return Flag(6, 26, [](int x, int) { return Bands(x, {{10, kBlue}, {10, kWhite}, {10, kRed}}); });
}

QImage FlagEs() {
    QImage image = Flag(6, 25, [](int, int y) { return Bands(y, {{5, kRed}, {8, kYellow}, {5, kRed}}); });
    // The small coat of arms on the yellow band, left of the middle: a crown over a
    // quartered shield between two silver pillars.
    const QRgb darkRed = qRgb(128, 0, 0), olive = qRgb(128, 128, 0), silver = qRgb(192, 192, 192);
    PaintArt(image, {8, 13},
             {
                 " oooo ",
                 "srrwws",
                 "srrwws",
                 "soorrs",
                 "soorrs",
                 "  rr  ",
             },
             {{'o', olive}, {'r', darkRed}, {'w', kWhite}, {'s', silver}});
    return image;
}

QImage FlagIt() {
    return Flag(6, 25, [](int x, int) { return Bands(x, {{10, qRgb(0, 128, 0)}, {10, kWhite}, {10, kRed}}); });
}

QImage FlagSe() {
    return Flag(6, 25, [](int x, int y) { return Cross(x, y, 8, 7, kBlue, kYellow, kYellow, 0); });
}

QImage FlagIs() {
    return Flag(0, 19, [](int x, int y) { return Cross(x, y, 8, 6, kBlue, kRed, kWhite, 1); });
}

// In the order in which they stand on the options panel.
const PictureEntry kFlags[] = {
    {"flag-us", FlagUs}, {"flag-de", FlagDe}, {"flag-fr", FlagFr}, {"flag-es", FlagEs},
    {"flag-it", FlagIt}, {"flag-se", FlagSe}, {"flag-is", FlagIs},
};

}  // namespace

std::span<const PictureEntry> FlagPictures() { return kFlags; }

}  // namespace zk::assets
