// The signs, pointers, icon, lit balls and flags, held to their boxes, colours, bands and
// hot spots.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "assets/Catalog.h"
#include "assets/Cursors.h"
#include "assets/Pictures.h"
#include "texts/Languages.h"

namespace zk {

namespace {

// Drops the alpha byte, so that the result compares equal to what At returns; red becomes
// 0x00ff0000. Compare it with At only, never with a raw pixel(), which still carries alpha.
QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xffffffu; }
// Says nothing about transparency: a clear pixel also yields some colour here, so Clear has to be
// asked separately.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffffu; }
// Only an alpha of 0 counts as clear; a half-transparent pixel does not.
bool Clear(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }

// The smallest box around the pixels of one colour, with fromY and toY both included. It grows by
// uniting one-pixel boxes, starting from a null QRect that adds nothing to a union, so the result
// stays null if the colour is not found.
QRect Bounds(const QImage& image, QRgb colour, int fromY, int toY) {
    QRect box;
    for (int y = fromY; y <= toY; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (At(image, x, y) == colour) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The smallest box around everything that is not fully clear, null for a wholly clear picture.
QRect Opaque(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Clear(image, x, y)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Both ends are included, and the two x values come before the two y values: Span(0, 31, 8, 13) is
// 32 wide and 6 high.
QRect Span(int x0, int x1, int y0, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }

struct Sign {
    const char* name;
    QRgb ground, letter;
    // Each word: the rows it lies in, and the box of the word with its shadow.
    std::vector<std::pair<std::pair<int, int>, QRect>> words;
};

// Allowing just three colours also rules out smoothed letter edges, which would bring in blended
// tones.
TEST(SpritesArtTest, SignsLetterTheirWordsInsideTheirBoxesInPureColours) {
    const QRgb shadow = Rgb(0, 153, 0);
    const Sign signs[] = {
        {"pause", Rgb(0, 0, 50), Rgb(255, 102, 0), {{{0, 199}, Span(44, 152, 79, 105)}}},
        {"gameOver",
         Rgb(0, 0, 51),
         Rgb(255, 255, 204),
         {{{0, 96}, Span(55, 145, 62, 88)}, {{97, 199}, Span(58, 142, 104, 130)}}},
    };
    for (const Sign& sign : signs) {
        SCOPED_TRACE(sign.name);
        const QImage& image = assets::Picture(sign.name);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const QRgb c = At(image, x, y);
                ASSERT_TRUE(c == sign.ground || c == sign.letter || c == shadow) << x << "," << y;
                // A shadow pixel lies one to the right of and below a letter pixel.
                if (c == shadow) {
                    ASSERT_EQ(At(image, x - 1, y - 1), sign.letter) << x << "," << y;
                }
            }
        }
        // The row ranges keep words of one colour apart: in gameOver the first is measured in rows
        // 0 to 96, the second in 97 to 199.
        for (const auto& [rows, box] : sign.words) {
            const QRect letters = Bounds(image, sign.letter, rows.first, rows.second);
            // The letters stop one column and one row short of the box, which the shadow fills.
            // For pause the letters span columns 44 to 151 and rows 79 to 104, and the shadow
            // reaches 152 and 105.
            EXPECT_EQ(letters, box.adjusted(0, 0, -1, -1));
            EXPECT_EQ(letters | Bounds(image, shadow, rows.first, rows.second), box);
        }
    }
}

TEST(SpritesArtTest, CursorsMarkTheirPointsWithTheirHotSpots) {
    struct Spot {
        const char* name;
        QPoint hot;
    };
    // The hot spot is checked twice below, in the table of the assets and on the finished cursor,
    // so the two cannot drift apart.
    for (const Spot& spot : {Spot{"cursor-main", {6, 7}}, Spot{"cursor-hand", {6, 0}}, Spot{"cursor-well", {15, 7}},
                             Spot{"cursor-panel", {2, 4}}}) {
        SCOPED_TRACE(spot.name);
        EXPECT_EQ(assets::HotSpot(spot.name), spot.hot);
        const QCursor cursor = assets::GameCursor(spot.name);
        // BitmapCursor means that the cursor was made from a picture and is not one of the
        // system's standard shapes.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), spot.hot);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_TRUE(Clear(assets::Picture(spot.name), 31, 31));
    }
    // The arrows point up and to the left: nothing of them lies above or left of the tip.
    EXPECT_EQ(Opaque(assets::Picture("cursor-main")).topLeft(), QPoint(6, 7));
    EXPECT_EQ(Opaque(assets::Picture("cursor-panel")).topLeft(), QPoint(2, 4));
    // The arrows' tips and the fingertip are black outline at the hot spot itself.
    EXPECT_EQ(assets::Picture("cursor-main").pixel(6, 7), qRgb(0, 0, 0));
    // Compared with alpha included, so the pixel must be opaque black; a clear pixel that happens
    // to hold black would fail.
    EXPECT_EQ(assets::Picture("cursor-panel").pixel(2, 4), qRgb(0, 0, 0));
    EXPECT_EQ(assets::Picture("cursor-hand").pixel(6, 0), qRgb(0, 0, 0));
    // The well's arrow hangs below its point: the shaft from row 8, the tip on row 24.
    const QImage& well = assets::Picture("cursor-well");
    // The hot spot itself is clear here, unlike those of the other three: it lies one row above
    // the shaft.
    EXPECT_TRUE(Clear(well, 15, 7));
    EXPECT_FALSE(Clear(well, 15, 8));
    EXPECT_FALSE(Clear(well, 15, 24));
    EXPECT_TRUE(Clear(well, 15, 25));
    // Columns 11 to 19 lie evenly about column 15, so the arrow hangs straight below its hot spot.
    EXPECT_EQ(Opaque(well), Span(11, 19, 8, 24));
    EXPECT_EQ(Opaque(assets::Picture("cursor-hand")).top(), 0);
    // An unknown name gives the top-left corner and is no error.
    EXPECT_EQ(assets::HotSpot("no-such-cursor"), QPoint(0, 0));
}

TEST(SpritesArtTest, IconIsANavySquareCrossedByAPipeAndARedBand) {
    const QImage& icon = assets::Picture("icon");
    EXPECT_EQ(At(icon, 0, 0), Rgb(0, 0, 128));
    EXPECT_EQ(At(icon, 31, 31), Rgb(0, 0, 128));
    // Row 20 lies below the red band, so the pipe shows here: navy at column 7, white at 8, a
    // darker edge at 15 and navy again at 16, which makes it eight pixels wide.
    EXPECT_EQ(At(icon, 7, 20), Rgb(0, 0, 128));
    EXPECT_EQ(At(icon, 8, 20), Rgb(255, 255, 255));
    EXPECT_EQ(At(icon, 16, 20), Rgb(0, 0, 128));
    EXPECT_LT(qRed(icon.pixel(15, 20)), 255);
    // Pure red reaches both side edges and occurs in no row outside 8 to 13.
    EXPECT_EQ(Bounds(icon, Rgb(255, 0, 0), 0, 31), Span(0, 31, 8, 13));
}

TEST(SpritesArtTest, LitBallsCoverTheBackdropBallsOnTheBackdropGreen) {
    struct Ball {
        const char* name;
        QRect backdropBall;  // in the picture's own pixels
        const char* twin;
    };
    const QRgb green = Rgb(0, 102, 0);
    // Each box is 32 wide and 33 high, which gives the radii 16 and 16.5 used below.
    for (const Ball& ball : {Ball{"start0", Span(11, 42, 7, 39), "scores0"}, Ball{"info0", Span(11, 42, 7, 39), "exit0"},
                             Ball{"options0", Span(7, 38, 6, 38), "help0"}}) {
        SCOPED_TRACE(ball.name);
        const QImage& image = assets::Picture(ball.name);
        // The twins must be identical, so the checks on the first picture hold for the second too.
        EXPECT_EQ(image, assets::Picture(ball.twin));
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                                    QPoint(image.width() - 1, image.height() - 1)}) {
            EXPECT_EQ(At(image, corner.x(), corner.y()), green);
        }
        // Every pixel of the round ball inside its box is covered, and bright.
        const QPointF centre = QRectF(ball.backdropBall).center();
        long brightness = 0, count = 0;
        for (int y = ball.backdropBall.top(); y <= ball.backdropBall.bottom(); ++y) {
            for (int x = ball.backdropBall.left(); x <= ball.backdropBall.right(); ++x) {
                // The half moves from a pixel's corner to its middle. For start0 the centre is
                // (27, 23.5): column 11 gives (11.5 - 27) / 16 = -0.97 and column 42 gives +0.97,
                // so both edge columns are treated alike.
                const double dx = (x + 0.5 - centre.x()) / 16.0, dy = (y + 0.5 - centre.y()) / 16.5;
                // Skips the corners of the box outside the ellipse, where the backdrop green may
                // show.
                if (dx * dx + dy * dy > 1.0) continue;
                ASSERT_NE(At(image, x, y), green) << x << "," << y;
                brightness += qGray(image.pixel(x, y));
                ++count;
            }
        }
        // The backdrop green has a grey value of only 51, so an average above 120 needs a ball
        // that is really lit. The count cannot be zero, as the middle of the box is always inside
        // the ellipse.
        EXPECT_GT(brightness / count, 120);
    }
    // Despite its name this averages nothing: it reads the one pixel in the middle of the picture.
    const auto mean = [](const char* name) {
        const QImage& image = assets::Picture(name);
        const QRgb c = image.pixel(image.width() / 2, image.height() / 2);
        return std::array{qRed(c), qGreen(c), qBlue(c)};
    };
    const auto blue = mean("start0"), pink = mean("options0"), red = mean("info0");
    EXPECT_GT(blue[2], blue[0]);                               // light blue
    EXPECT_TRUE(pink[0] > pink[1] && pink[2] > pink[1]);       // pink
    // The margin of 60 keeps a pale or greyish ball from passing as red.
    EXPECT_TRUE(red[0] > red[1] + 60 && red[0] > red[2] + 60);  // salmon red
}

// A flag's expected colour at (x, y) of the inside (0 to 29 across, 0 down from below the
// top border).
struct Flag {
    const char* name;
    // Both rows are part of the flag: 6 and 25 leave 18 rows inside, and flag-fr with 26 has 19.
    int top, bottom;  // the border rows
    // Returns a colour without alpha, to be compared with At.
    std::function<QRgb(int, int)> inside;
};

TEST(SpritesArtTest, FlagsShowTheirBandsInsideABlackBorderOnClearGround) {
    const QRgb red = Rgb(255, 0, 0), white = Rgb(255, 255, 255), blue = Rgb(0, 0, 255);
    const QRgb yellow = Rgb(255, 255, 0), black = Rgb(0, 0, 0);
    // Each band is ten columns wide. The inner function copies the three colours, since the
    // parameters are gone by the time it is called.
    const auto thirds = [](QRgb a, QRgb b, QRgb c) { return [=](int x, int) { return x < 10 ? a : x < 20 ? b : c; }; };
    const Flag flags[] = {
        {"flag-de", 6, 25, [=](int, int y) { return y < 5 ? black : y < 12 ? red : yellow; }},
        {"flag-fr", 6, 26, thirds(blue, white, red)},
        {"flag-it", 6, 25, thirds(Rgb(0, 128, 0), white, red)},
        {"flag-se", 6, 25, [=](int x, int y) { return (x >= 8 && x < 11) || (y >= 7 && y < 10) ? yellow : blue; }},
        {"flag-is", 0, 19,
         [=](int x, int y) {
             // The order matters: red is asked first, so the cross runs unbroken through the white
             // lines that edge it. At (9, 6) both rules fit, and the pixel must be red.
             if ((x >= 9 && x < 12) || (y >= 7 && y < 10)) return red;
             if (x == 8 || x == 12 || y == 6 || y == 10) return white;
             return blue;
         }},
        {"flag-us", 6, 25,
         [=](int x, int y) {
             // Returns the picture's own pixel, so the comparison always holds in the canton. The
             // shift by 1 and 7 undoes the conversion made by the caller: one border column, and
             // six clear rows plus one border row.
             if (x < 13 && y < 9) return At(assets::Picture("flag-us"), x + 1, y + 7);  // checked below
             return y % 2 == 0 ? white : red;
         }},
        {"flag-es", 6, 25, [=](int x, int y) {
             // The area left open is columns 5 to 15 and rows 12 to 19 of the picture; around it
             // the band must be plain yellow.
             if (y >= 5 && y < 13 && x >= 4 && x < 15) return At(assets::Picture("flag-es"), x + 1, y + 7);  // the arms, below
             return y >= 5 && y < 13 ? yellow : red;
         }},
    };
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.name);
        const QImage& image = assets::Picture(flag.name);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Rows outside the flag are sorted out first, so that columns 0 and 31 count as
                // border only between the top and bottom rows.
                if (y < flag.top || y > flag.bottom) {
                    ASSERT_TRUE(Clear(image, x, y)) << x << "," << y;
                } else if (y == flag.top || y == flag.bottom || x == 0 || x == 31) {
                    ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
                } else {
                    // At drops the alpha, so a see-through pixel of the right colour would slip
                    // past the next check without this one.
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), 255);
                    // Inside coordinates start after the border: with top 6, the picture's (1, 7)
                    // becomes (0, 0).
                    ASSERT_EQ(At(image, x, y), flag.inside(x - 1, y - flag.top - 1)) << x << "," << y;
                }
            }
        }
    }
    // The canton: blue and white in a checked pattern, 13 x 9.
    const QImage& us = assets::Picture("flag-us");
    for (int y = 7; y < 16; ++y) {
        for (int x = 1; x < 14; ++x) {
            // Just two colours, with every pixel unlike its left and upper neighbours, can only be
            // a checkerboard.
            ASSERT_TRUE(At(us, x, y) == blue || At(us, x, y) == white);
            // Column 1 has the black border to its left, so there is no neighbour in the canton to
            // compare; row 7 is the same upwards.
            if (x > 1) {
                ASSERT_NE(At(us, x, y), At(us, x - 1, y));
            }
            if (y > 7) {
                ASSERT_NE(At(us, x, y), At(us, x, y - 1));
            }
        }
    }
    // Spain's arms: a few pixels of its four colours on the yellow band, left of the middle.
    const std::set<QRgb> arms = {Rgb(128, 0, 0), Rgb(128, 128, 0), white, Rgb(192, 192, 192)};
    const QImage& es = assets::Picture("flag-es");
    QRect armsBox;
    // Rows 12 to 19 are the yellow band, inside rows 5 to 12, and columns 1 to 30 leave out the
    // border.
    for (int y = 12; y < 20; ++y) {
        for (int x = 1; x < 31; ++x) {
            const QRgb c = At(es, x, y);
            if (c == yellow) continue;
            ASSERT_TRUE(arms.count(c)) << x << "," << y;
            armsBox |= QRect(x, y, 1, 1);
        }
    }
    // Needed for the next check to mean anything: the right edge of a null QRect is -1, so a band
    // without arms would pass it.
    EXPECT_FALSE(armsBox.isEmpty());
    EXPECT_LT(armsBox.right(), 16);
}

// Each language names a flag that is painted, its own; every flag painted is a language's.
TEST(SpritesArtTest, EachLanguageHasItsOwnFlagAndEachFlagALanguage) {
    std::set<std::string_view> named;
    for (const texts::Language& language : texts::Languages()) {
        // A name that is not painted gives a null picture of size 0 x 0, which fails here.
        EXPECT_EQ(assets::Picture(language.flag).size(), QSize(32, 32)) << language.letter;
        // insert reports false for a name already in the set, so two languages sharing a flag are
        // caught.
        EXPECT_TRUE(named.insert(language.flag).second) << language.letter;
    }
    std::set<std::string_view> painted;
    for (const assets::PictureEntry& entry : assets::FlagPictures()) painted.insert(entry.name);
    // Equal sets prove both directions at once: no language without a painted flag, and no painted
    // flag without a language.
    EXPECT_EQ(painted, named);
    for (std::string_view name : assets::PictureNames()) {
        // Holds the full list of names to the same rule, so a "flag-" picture that no language
        // uses fails even if FlagPictures leaves it out.
        EXPECT_EQ(name.starts_with("flag-"), named.contains(name)) << name;
    }
}

// Not a check: what painting every sprite picture once costs, for the record.
TEST(SpritesArtTest, PaintingEverySpriteCostsAFewMilliseconds) {
    const auto start = std::chrono::steady_clock::now();
    // Counts bytes of image data, not pixels.
    size_t pixels = 0;
    // Calls each paint function directly, because Picture hands out a shared image and would not
    // show the cost of painting.
    for (const assets::PictureEntry& entry : assets::SpritePictures()) pixels += entry.paint().sizeInBytes();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("[ timing ] %zu sprite pictures painted in %.2f ms (%zu bytes)\n", assets::SpritePictures().size(),
                took.count(), pixels);
    // The time is printed but not checked, so a slow machine cannot fail the test.
    EXPECT_GT(pixels, 0u);
}

}  // namespace

}  // namespace zk
