// The mouse pointers and the program's icon, drawn pixel by pixel in the 16 colours of
// the classic palette.
#include "assets/SpritePainters.h"

namespace zk::assets::sprites {
namespace {

constexpr int kCursor = 32;
const QRgb kBlack = qRgb(0, 0, 0), kWhite = qRgb(255, 255, 255);
const QRgb kSilver = qRgb(192, 192, 192), kGrey = qRgb(128, 128, 128);

QImage Blank() {
    QImage image(kCursor, kCursor, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The arrow pointing up and to the left, its tip at the art's top-left corner:
// '#' outline, '.' inside.
const std::initializer_list<const char*> kArrow = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.....#####",
    "#..#..#",
    "#.# #..#",
    "##  #..#",
    "#    #..#",
    "     #..#",
    "      #..#",
    "      #..#",
    "       ##",
};

// The inside of the arrow shaded like a raised metal pointer: light along its left
// edge, dark along its right.
void ShadeInside(QImage& image, QRgb outline) {
    const QImage flat = image.copy();
    for (int y = 0; y < kCursor; ++y) {
        for (int x = 1; x + 1 < kCursor; ++x) {
            if (flat.pixel(x, y) != kSilver) continue;
            if (flat.pixel(x - 1, y) == outline) {
                image.setPixel(x, y, kWhite);
            } else if (flat.pixel(x + 1, y) == outline) {
                image.setPixel(x, y, kGrey);
            }
        }
    }
}

}  // namespace

QImage MainCursor() {
    QImage image = Blank();
    PaintArt(image, {6, 7}, kArrow, {{'#', kBlack}, {'.', kSilver}});
    ShadeInside(image, kBlack);
    return image;
}

QImage PanelCursor() {
    QImage image = Blank();
    PaintArt(image, {2, 4}, kArrow, {{'#', kBlack}, {'.', kWhite}});
    return image;
}

// The fingertip of the raised index finger is the top row, 6 pixels from the left.
QImage HandCursor() {
    QImage image = Blank();
    PaintArt(image, {0, 0},
             {
                 "      ##",
                 "     #..#",
                 "     #..#",
                 "     #..#",
                 "     #..#",
                 "     #..###",
                 "     #..#..###",
                 "     #..#..#..##",
                 "     #..#..#..#.#",
                 " ##  #..#..#..#..#",
                 "#..# #...........#",
                 "#...##...........#",
                 " #...............#",
                 "  #..............#",
                 "  #..............#",
                 "   #............#",
                 "   #............#",
                 "    #..........#",
                 "    #..........#",
                 "    ############",
             },
             {{'#', kBlack}, {'.', kWhite}});
    return image;
}

// A grey arrow hanging straight down from the point it marks (15, 7): a 3-pixel shaft
// from row 8, a 9-pixel head whose tip is row 24, each row's right edge black.
QImage WellCursor() {
    QImage image = Blank();
    const int middle = 15;
    auto row = [&](int y, int half) {
        for (int x = middle - half; x <= middle + half; ++x) {
            const QRgb colour = x == middle + half ? kBlack : x == middle - half ? kWhite : kSilver;
            image.setPixel(x, y, colour);
        }
    };
    for (int y = 8; y <= 19; ++y) row(y, 1);
    for (int y = 20; y <= 24; ++y) row(y, 24 - y);
    image.setPixel(middle, 24, kBlack);
    return image;
}

// A navy square crossed from top to bottom by a metal pipe and across by a red band.
QImage Icon() {
    QImage image(kCursor, kCursor, QImage::Format_ARGB32);
    image.fill(qRgb(0, 0, 128));
    const QRgb pipe[8] = {kWhite, kWhite, kWhite, kWhite, kWhite, kSilver, kSilver, kGrey};
    for (int y = 0; y < kCursor; ++y) {
        for (int i = 0; i < 8; ++i) image.setPixel(8 + i, y, pipe[i]);
    }
    for (int y = 8; y < 14; ++y) {
        for (int x = 0; x < kCursor; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    }
    return image;
}

}  // namespace zk::assets::sprites
