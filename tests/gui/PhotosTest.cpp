// The level photographs, the main window's backdrop and the logo, as the game gets them.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <map>
#include <vector>

#include "assets/Pictures.h"

namespace zk {

namespace {

// Measures finished pictures pixel by pixel against tables of expected colours and rectangles. A
// test takes an image by name from assets::Picture, checks its size first where coordinates depend
// on it, then counts colours with Histogram and ranks them with MostFrequent, or reads pixels at
// fixed places. The backdrop tests share kWell, kFrame and kBalls, which have to agree with one
// another: the frame encloses the well, and the balls lie clear of the frame.
std::map<QRgb, int> Histogram(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        // The key is the whole QRgb, alpha included. qRgb() sets alpha to 255, so a pixel that is
        // not fully opaque would not match the expected colours.
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    return counts;
}

std::vector<QRgb> MostFrequent(const std::map<QRgb, int>& counts, size_t n) {
    std::vector<std::pair<int, QRgb>> ranked;
    for (const auto& [colour, count] : counts) ranked.emplace_back(count, colour);
    // Sorting through reverse iterators puts the highest count first; equal counts are ordered by
    // the larger QRgb value, so the result is the same on every run. Fewer than n colours give a
    // shorter list.
    std::sort(ranked.rbegin(), ranked.rend());
    std::vector<QRgb> top;
    for (size_t i = 0; i < std::min(n, ranked.size()); ++i) top.push_back(ranked[i].second);
    return top;
}

std::string Rgb(QRgb c) { return "(" + std::to_string(qRed(c)) + ", " + std::to_string(qGreen(c)) + ", " + std::to_string(qBlue(c)) + ")"; }

struct PhotoCase {
    const char* name;
    std::vector<QRgb> dominant;
};

const PhotoCase kPhotos[] = {
    {"geysir0", {qRgb(0, 51, 153), qRgb(51, 102, 153), qRgb(51, 51, 153)}},
    {"geysir1", {qRgb(204, 204, 204), qRgb(153, 153, 153), qRgb(153, 153, 204), qRgb(102, 153, 204)}},
    {"eldfell", {qRgb(102, 0, 0), qRgb(51, 0, 0), qRgb(102, 51, 0), qRgb(153, 51, 0)}},
    {"sheep", {qRgb(51, 51, 51), qRgb(51, 51, 0), qRgb(102, 102, 51), qRgb(153, 153, 102), qRgb(204, 204, 153)}},
    {"waterf", {qRgb(51, 51, 51), qRgb(102, 102, 153), qRgb(102, 153, 153), qRgb(153, 204, 204)}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PhotoCase.
void PrintTo(const PhotoCase& photo, std::ostream* os) { *os << photo.name; }

class PhotoTest : public ::testing::TestWithParam<PhotoCase> {};

TEST_P(PhotoTest, FillsTheWellInSixtyOrSoColoursOfTheCube) {
    const QImage& photo = assets::Picture(GetParam().name);
    ASSERT_EQ(photo.size(), QSize(297, 424));
    const auto counts = Histogram(photo);
    for (const auto& [colour, count] : counts) {
        // Multiples of 51 give six levels a channel, 0 to 255, and so 216 possible colours; 153
        // passes as 3 * 51, 150 does not.
        EXPECT_TRUE(qRed(colour) % 51 == 0 && qGreen(colour) % 51 == 0 && qBlue(colour) % 51 == 0) << Rgb(colour) << " x " << count;
    }
    EXPECT_GE(counts.size(), 59u);
    EXPECT_LE(counts.size(), 71u);
}

TEST_P(PhotoTest, ItsDominantColoursAreAmongTheMostFrequent) {
    const auto top = MostFrequent(Histogram(assets::Picture(GetParam().name)), 12);
    for (QRgb colour : GetParam().dominant) {
        EXPECT_NE(std::find(top.begin(), top.end(), colour), top.end()) << Rgb(colour) << " is not among the 12 most frequent";
    }
}

// The lambda's result becomes part of the test name, so names in kPhotos must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Photos, PhotoTest, ::testing::ValuesIn(kPhotos),
                         [](const ::testing::TestParamInfo<PhotoCase>& info) { return std::string(info.param.name); });

TEST(PhotoTest, WaterfallHasWhiteWaterAndGreenGrass) {
    const auto top = MostFrequent(Histogram(assets::Picture("waterf")), 12);
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [](QRgb c) { return qRed(c) >= 204 && qGreen(c) >= 204 && qBlue(c) >= 204; }));
    // Green must be strictly the strongest: (153, 204, 204), one of this photograph's dominant
    // colours, fails here because blue equals green, and fails the white check because red is
    // below 204.
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [](QRgb c) { return qGreen(c) > qRed(c) && qGreen(c) > qBlue(c); }));
}

// The backdrop of the main window.
constexpr QRgb kField = qRgb(0, 102, 0);
// QRect's right() and bottom() are inclusive: the well ends at 461, 449 and the frame at 469, 456,
// which gives the 8 and 7 pixels between them.
const QRect kWell(165, 26, 297, 424);
const QRect kFrame(157, 18, 313, 439);  // 8 pixels round the well, 7 below

struct BallCase {
    const char* item;
    QRect extent;
    int hue;  // the ball's strongest channel: 0 red, 2 blue; violet is red and blue alike
    bool violet;
};
const BallCase kBalls[] = {
    {"Start", QRect(QPoint(19, 174), QPoint(50, 206)), 2, false},   {"Options", QRect(QPoint(19, 232), QPoint(50, 264)), 2, true},
    {"Info", QRect(QPoint(19, 287), QPoint(50, 319)), 0, false},    {"Scores", QRect(QPoint(19, 343), QPoint(50, 375)), 2, false},
    {"Exit", QRect(QPoint(19, 400), QPoint(50, 432)), 0, false},    {"Help", QRect(QPoint(504, 403), QPoint(535, 435)), 2, true},
};

TEST(BackdropTest, IsAGreenFieldWithTheGeyserWhereTheWellSits) {
    const QImage& backdrop = assets::Picture("backdrop");
    ASSERT_EQ(backdrop.size(), QSize(640, 480));
    EXPECT_LE(Histogram(backdrop).size(), 256u);
    // QImage compares unequal when formats differ, so both sides are brought to RGB32 and only the
    // colours count.
    EXPECT_EQ(backdrop.copy(kWell).convertToFormat(QImage::Format_RGB32), assets::Picture("geysir0").convertToFormat(QImage::Format_RGB32));
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const QPoint p(x, y);
            const bool onBall = std::any_of(std::begin(kBalls), std::end(kBalls), [&](const BallCase& b) { return b.extent.contains(p); });
            // A fatal assertion stops at the first wrong pixel instead of reporting up to 307200
            // of them.
            if (!kFrame.contains(p) && !onBall) { ASSERT_EQ(backdrop.pixel(p), kField) << x << ", " << y; }
        }
    }
}

TEST(BackdropTest, FrameIsInShadowLeftAndAboveAndShadesFromLightToDarkGreyRightAndBelow) {
    const QImage& backdrop = assets::Picture("backdrop");
    auto nearBlack = [](QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) <= 51; };
    for (int y = kWell.top(); y <= kWell.bottom(); ++y) {
        for (int x = kFrame.left(); x < kWell.left(); ++x) ASSERT_TRUE(nearBlack(backdrop.pixel(x, y))) << x << ", " << y;
    }
    for (int x = kWell.left(); x <= kWell.right(); ++x) {
        for (int y = kFrame.top(); y < kWell.top(); ++y) ASSERT_TRUE(nearBlack(backdrop.pixel(x, y))) << x << ", " << y;
    }
    // From the rim inwards: grey all the way, light at the rim, dark next to the photograph.
    auto checkShading = [&](QPoint rim, QPoint inward, int width) {
        // Above any channel value, so the rim pixel passes the first comparison; equal neighbours
        // are allowed after that.
        int previous = 256;
        for (int i = 0; i < width; ++i) {
            const QRgb c = backdrop.pixel(rim + inward * i);
            // A fatal failure leaves only this lambda: the rim and inner checks below are skipped,
            // and the caller goes on with the next strip.
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << Rgb(c);
            ASSERT_LE(qRed(c), previous);
            previous = qRed(c);
        }
        EXPECT_GE(qRed(backdrop.pixel(rim)), 170);
        EXPECT_LE(previous, 119);
    };
    // Eight steps from x = 469 end at 462, just outside the well; the seven from y = 456 below end
    // at 450. One strip in 50 pixels is sampled.
    for (int y = kWell.top(); y <= kWell.bottom(); y += 50) checkShading({kFrame.right(), y}, {-1, 0}, 8);
    for (int x = kWell.left(); x <= kWell.right(); x += 50) checkShading({x, kFrame.bottom()}, {0, -1}, 7);
}

TEST(BackdropTest, BallsSitExactlyAtTheirExtentsWithADarkRim) {
    const QImage& backdrop = assets::Picture("backdrop");
    for (const BallCase& ball : kBalls) {
        SCOPED_TRACE(ball.item);
        QRect painted;
        long sum[3] = {0, 0, 0};
        // The margin of 5 lets paint spilling over the extent show up, yet stays small enough to
        // reach neither a neighbouring ball nor the frame.
        const QRect around = ball.extent.adjusted(-5, -5, 5, 5);
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const QRgb c = backdrop.pixel(x, y);
                if (c == kField) continue;
                // Starts as a null rectangle, which the union ignores, and grows to the bounding
                // box of all pixels that differ from the field.
                painted |= QRect(x, y, 1, 1);
                sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c);
            }
        }
        EXPECT_EQ(painted, ball.extent);
        EXPECT_GT(sum[ball.hue], sum[1]);
        // A violet ball has hue 2, so the line above has compared blue with green and this adds
        // red. For the others, 2 - hue picks the opposite channel: red 0 against blue 2, and the
        // reverse.
        if (ball.violet) EXPECT_GT(sum[0], sum[1] * 2);
        else EXPECT_GT(sum[ball.hue], sum[2 - ball.hue] * 2);
        const QPoint middle = ball.extent.center();
        auto brightness = [&](QPoint p) { return qGray(backdrop.pixel(p)); };
        // Compares a point one pixel in from the edge with one eight pixels in, on the left and at
        // the bottom: for Start, x = 20 against 27.
        EXPECT_LT(brightness({ball.extent.left() + 1, middle.y()}), brightness({ball.extent.left() + 8, middle.y()}));
        EXPECT_LT(brightness({middle.x(), ball.extent.bottom() - 1}), brightness({middle.x(), ball.extent.bottom() - 8}));
    }
}

TEST(LogoTest, YellowPanelWithARedBorderOnBlackWithYellowLetteringBelow) {
    const QImage& logo = assets::Picture("zkLogo");
    ASSERT_EQ(logo.size(), QSize(347, 165));
    const QRect panel(4, 4, 339, 122);
    auto isRed = [](QRgb c) { return qRed(c) >= 153 && qGreen(c) <= 51 && qBlue(c) <= 51; };
    for (QPoint edge : {QPoint(panel.left(), 60), QPoint(panel.right(), 60), QPoint(170, panel.top()), QPoint(170, panel.bottom())}) {
        EXPECT_TRUE(isRed(logo.pixel(edge))) << edge.x() << ", " << edge.y() << " " << Rgb(logo.pixel(edge));
    }
    EXPECT_EQ(MostFrequent(Histogram(logo.copy(panel)), 1).front(), qRgb(255, 204, 0));
    EXPECT_EQ(MostFrequent(Histogram(logo), 1).front(), qRgb(255, 204, 0));

    int black = 0, yellowBelow = 0, redInside = 0, blackInside = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb c = logo.pixel(x, y);
            if (!panel.contains(x, y)) {
                black += c == qRgb(0, 0, 0);
                yellowBelow += y > panel.bottom() && qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 100;
            } else if (panel.adjusted(3, 3, -3, -3).contains(x, y)) {
                redInside += isRed(c);
                blackInside += c == qRgb(0, 0, 0);
            }
        }
    }
    // 347 * 165 - 339 * 122 = 15897 pixels, so more than 12717 of them must be pure black.
    const int outside = logo.width() * logo.height() - panel.width() * panel.height();
    EXPECT_GT(black, outside * 8 / 10);  // the ground, all but the word below the panel
    EXPECT_GT(yellowBelow, 100);
    EXPECT_GT(redInside, 2000);
    EXPECT_GT(blackInside, 500);
    EXPECT_LE(Histogram(logo).size(), 256u);
}

}  // namespace

}  // namespace zk
