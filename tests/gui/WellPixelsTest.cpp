// What the well looks like: grabs compared with the shared pictures at the cell positions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "tests/gui/WellTest.h"

namespace zk {

namespace {

using well::CellLeft;
using well::CellTop;

class WellPixelsTest : public WellFixture {
protected:
    void SetUp() override {
        WellFixture::SetUp();
        if (!SpritesPainted()) GTEST_SKIP() << "the block sprites are not painted yet";
    }

    QImage Grab() const { return well->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // What an empty place of the well shows: the photograph, or the plain ground.
    QImage Ground() const {
        QImage ground(well::kWidth, well::kHeight, QImage::Format_RGB32);
        ground.fill(QApplication::palette().color(QPalette::Base));
        if (!well->Picture().empty()) {
            QPainter p(&ground);
            p.drawImage(0, 0, assets::Picture(well->Picture()));
        }
        return ground;
    }

    // Lands a block of the given kind in a cell, as the controller's tick does.
    void Land(int16_t iY, int16_t iX, int16_t kind) {
        const auto s = well::KindSections(kind);
        well->PaintTemp(10, 4, s[0], s[1], s[2], s[3]);
        well->MoveTemp(iY, iX);
        well->SaveTemp(iY, iX);
        well->RemoveTemp();
    }

    void ExpectCell(const QImage& grab, int iY, int iX, const std::array<const char*, 4>& names) {
        for (int q = 1; q <= 4; ++q) {
            EXPECT_TRUE(SameAt(grab, well::QuadrantRect(iY, iX, q).topLeft(), assets::Picture(names[q - 1])))
                << "cell (" << iY << "," << iX << ") quadrant " << q << " should show " << names[q - 1];
        }
    }
    void ExpectEmpty(const QImage& grab, int iY, int iX) {
        const QRect r = well::CellRect(iY, iX);
        EXPECT_TRUE(SameAt(grab, r.topLeft(), Ground().copy(r))) << "cell (" << iY << "," << iX << ") should be empty";
    }
    static void ExpectColour(const QImage& grab, const QRect& area, QRgb colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                ASSERT_EQ(grab.pixel(x, y) & 0xFFFFFF, colour & 0xFFFFFF) << "at (" << x << "," << y << ")";
            }
        }
    }
};

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);

TEST_F(WellPixelsTest, LandedBlocksInBothStylesOverThePhotograph) {
    MakeWell(0);
    well->SetPicture(Photo::sheep);
    Land(1, 1, 1);
    Land(1, 2, 8);
    game->BlockType(1);
    Land(1, 3, 11);
    Land(2, 1, 6);  // lands on a pipes cell, drawn in branches
    const auto s = well::KindSections(7);
    well->PaintTemp(10, 4, s[0], s[1], s[2], s[3]);  // still falling

    const QImage grab = Grab();
    ExpectCell(grab, 1, 1, {"H", "hv", "emp", "V"});
    ExpectCell(grab, 1, 2, {"V", "V", "hv", "hv"});
    ExpectCell(grab, 1, 3, {"HVB", "HVB", "HVB", "HVB"});
    ExpectCell(grab, 2, 1, {"HB", "HB", "HB", "HB"});
    EXPECT_TRUE(SameAt(grab, {128, 4}, assets::Picture("p7b")));
    for (auto [iY, iX] : {std::pair{1, 4}, {2, 2}, {5, 5}, {10, 7}}) ExpectEmpty(grab, iY, iX);
    // The gaps between cells show the photograph.
    const QRect gap(42, 382, 2, 40);
    EXPECT_TRUE(SameAt(grab, gap.topLeft(), Ground().copy(gap)));
    // The first pipes block, repainted lit, keeps its own style.
    well->PaintChange(1, 1, 2, 1, 1, 3);
    ExpectCell(Grab(), 1, 1, {"H0", "h0v", "emp", "V"});
}

TEST_F(WellPixelsTest, ALitRunAndItsLaserPiecesFormOneUnbrokenBeam) {
    MakeWell(0);
    for (int16_t iX = 2; iX <= 4; ++iX) {
        Land(4, iX, 6);  // Up and Down pipes
        well->PaintChange(4, iX, 2, 3, 1, 1);
        well->PaintLaserCorr(4, iX, 3);
    }
    for (int16_t iY = 3; iY >= 1; --iY) {
        Land(iY, 1, 5);  // Left and Right pipes
        well->PaintChange(iY, 1, 1, 1, 2, 3);
        well->PaintLaserCorr(iY, 1, 1);
    }
    QImage grab = Grab();
    ExpectCell(grab, 4, 3, {"H0", "H0", "H", "H"});
    ExpectCell(grab, 2, 1, {"v0", "V", "v0", "V"});
    // Along row 4 from the left edge of column 2 to 2 pixels past column 4 ...
    ExpectColour(grab, QRect(QPoint(CellLeft(2), CellTop(4) + 8), QPoint(CellLeft(4) + 41, CellTop(4) + 11)), kRed);
    // ... and down column 1 from row 3 into the well's lowest two pixel rows.
    ExpectColour(grab, QRect(QPoint(CellLeft(1) + 8, CellTop(3)), QPoint(CellLeft(1) + 11, 423)), kRed);
    // The Down pipes below the beam are not lit, and no piece lies past the run.
    EXPECT_NE(grab.pixel(CellLeft(4) + 42, CellTop(4) + 9) & 0xFFFFFF, kRed & 0xFFFFFF);
    EXPECT_TRUE(SameAt(grab, well::QuadrantRect(4, 2, 3).topLeft(), assets::Picture("H")));

    // In branches the pieces turn green and stay; the cells keep their red beams.
    game->BlockType(1);
    well->ReInitSmallLasers();
    grab = Grab();
    ExpectColour(grab, well::LaserRect(4, 2, 3), kGreen);
    ExpectColour(grab, well::LaserRect(1, 1, 1), kGreen);
    ExpectColour(grab, QRect(CellLeft(3), CellTop(4) + 8, 40, 4), kRed);
    // Burnt: the pieces go, the gaps show the ground again.
    for (int16_t iX = 2; iX <= 4; ++iX) well->ClearLaserCorr(4, iX, 3);
    well->ClearBugLasers();
    grab = Grab();
    const QRect piece = well::LaserRect(4, 3, 3);
    EXPECT_TRUE(SameAt(grab, piece.topLeft(), Ground().copy(piece)));
}

TEST_F(WellPixelsTest, AllBurntAndAllZeroShowADarkSquareInTheCellsStyle) {
    MakeWell(0);
    well->PaintChange(5, 2, 1, 1, 1, 1);
    well->PaintChange(5, 3, 0, 0, 0, 0);
    game->BlockType(1);
    Land(5, 4, 2);
    well->PaintChange(5, 4, 1, 1, 1, 1);
    const QImage grab = Grab();
    const QRgb navy = assets::Picture("emp").pixel(0, 0), green = assets::Picture("empB").pixel(0, 0);
    EXPECT_EQ(navy & 0xFFFFFF, qRgb(0, 0, 51) & 0xFFFFFF);
    ExpectColour(grab, well::CellRect(5, 2), navy);
    ExpectColour(grab, well::CellRect(5, 3), navy);
    ExpectColour(grab, well::CellRect(5, 4), green);
    // Removed, the cell is empty again.
    well->Remove(5, 2);
    ExpectEmpty(Grab(), 5, 2);
}

TEST_F(WellPixelsTest, TheSignsLieAboveEverythingInTheWell) {
    MakeWell(0);
    well->SetPicture(Photo::eldfell);
    Land(6, 3, 11);
    const auto s = well::KindSections(1);
    well->PaintTemp(6, 4, s[0], s[1], s[2], s[3]);
    well->pause().SetVisible(true);
    QImage grab = Grab();
    EXPECT_TRUE(SameAt(grab, {48, 112}, assets::Picture("pause")));
    ExpectEmpty(grab, 1, 1);
    well->pause().SetVisible(false);
    well->gameOver().SetVisible(true);
    grab = Grab();
    EXPECT_TRUE(SameAt(grab, {49, 112}, assets::Picture("gameOver")));
    EXPECT_FALSE(SameAt(grab, {128, 172}, assets::Picture("p1")));  // covered by the sign
    well->gameOver().SetVisible(false);
    grab = Grab();
    EXPECT_TRUE(SameAt(grab, {128, 172}, assets::Picture("p1")));
    ExpectCell(grab, 6, 3, {"hv", "hv", "hv", "hv"});
}

TEST_F(WellPixelsTest, ChangesReachTheScreenWithinAFrame) {
    MakeWell(0);
    well->SetVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(well.get()));
    // What has really been painted into the window, not a fresh rendering.
    const auto onScreen = [&] { return well->screen()->grabWindow(well->winId()).toImage().convertToFormat(QImage::Format_RGB32); };
    QTest::qWait(30);
    // After a quiet spell a change is painted before the operation returns.
    well->PaintChange(5, 3, 3, 1, 1, 3);
    ExpectCell(onScreen(), 5, 3, {"H", "hv", "emp", "V"});
    // A burst is painted at the screen's pace: all of it within a frame or two.
    for (int16_t iX = 1; iX <= 7; ++iX) {
        well->PaintChange(2, iX, 2, 1, 1, 1);
        well->PaintLaserCorr(2, iX, 3);
    }
    well->ClearBugLasers();  // no pump: left to the event loop
    well->Remove(5, 3);
    QTest::qWait(40);
    const QImage shown = onScreen();
    EXPECT_EQ(shown, Grab());
    ExpectCell(shown, 2, 7, {"H0", "H0", "emp", "emp"});
    ExpectEmpty(shown, 5, 3);
}

}  // namespace

}  // namespace zk
