// The well's elements: geometry, cell drawing, the style tags, the falling block, the
// laser pieces and which operations pump.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "tests/gui/WellTest.h"

namespace zk {

namespace {

using Names = std::array<std::string, 4>;
using well::CellBase;

// Checks the state of the well's elements (rectangle, picture name, visibility, tag) after each
// drawing operation, without comparing pixels. Most tests build a well with MakeWell, which takes
// its style from the game option, then change the option to tell apart what follows it at once and
// what keeps the style recorded in a cell. A block goes through PaintTemp, MoveTemp and SaveTemp,
// which hands its kind to a cell that PaintChange can later repaint. The platform's pump counter
// is set to 0 before an operation, so a test can also tell which operations pump and how often.
class WellViewTest : public WellFixture {};

TEST_F(WellViewTest, StartsHiddenDisabledAndWithItsOwnCursor) {
    WellView& w = MakeWell();
    // The height holds ten rows of 42 pixels, a 2 pixel margin above and the 2 pixel laser strip
    // below the lowest row.
    EXPECT_EQ(w.geometry(), QRect(165, 26, 297, 424));
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_EQ(w.MousePointer(), 99);
    EXPECT_TRUE(w.Picture().empty());
    EXPECT_FALSE(w.boxtemp1().visible);
    EXPECT_TRUE(w.boxtemp1().Tag.empty());
    EXPECT_FALSE(w.pause().Visible());
    EXPECT_FALSE(w.gameOver().Visible());
    EXPECT_EQ(w.pauseSign().rect, QRect(48, 112, 200, 200));
    EXPECT_EQ(w.gameOverSign().rect, QRect(49, 112, 200, 200));
    // The templates are never shown.
    EXPECT_FALSE(w.box1(1).visible);
    EXPECT_TRUE(w.box1(1).picture.empty());
    // Template elements have indexes below 33, where the cells' own begin.
    EXPECT_EQ(w.laser(0).rect.topLeft(), QPoint(295, 18));
    EXPECT_EQ(w.laser(0).picture, "laserv");
    EXPECT_FALSE(w.laser(0).visible);

    w.SetMousePointer(0);
    // 0 selects the ordinary arrow, while 99 stands for the well's own cursor.
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    w.SetMousePointer(99);
    EXPECT_EQ(w.MousePointer(), 99);
}

// Fixes the index layout the other operations rely on: the base rises by 4 per column and 28 per
// row, and numbers 1 to 4 are added to it.
TEST_F(WellViewTest, EveryIndexFrom33To312BelongsToExactlyOneCell) {
    MakeWell();
    std::set<int> used;
    for (int16_t iY = 1; iY <= 10; ++iY) {
        for (int16_t iX = 1; iX <= 7; ++iX) {
            // insert reports false for a number already present, so two cells sharing an index
            // fail here; together with the count and both ends below, this proves 33..312 has no
            // gaps.
            for (int n = 1; n <= 4; ++n) EXPECT_TRUE(used.insert(CellBase(iY, iX) + n).second);
            // The eight elements at their offsets from the cell's corner.
            const QPoint c(42 * (iX - 1) + 2, 382 - 42 * (iY - 1));
            // Rows count upwards from the bottom while y grows downwards: row 1 starts at y 382
            // and row 10 at y 4.
            EXPECT_EQ(Quadrant(iY, iX, 1).rect, QRect(c, QSize(20, 20)));
            EXPECT_EQ(Quadrant(iY, iX, 2).rect, QRect(c + QPoint(20, 0), QSize(20, 20)));
            EXPECT_EQ(Quadrant(iY, iX, 3).rect, QRect(c + QPoint(0, 20), QSize(20, 20)));
            EXPECT_EQ(Quadrant(iY, iX, 4).rect, QRect(c + QPoint(20, 20), QSize(20, 20)));
            // Pieces 1 and 2 fill the 2 pixel gap below the cell, 3 and 4 the gap to its right,
            // each in line with a quadrant 20 pixels from the next.
            EXPECT_EQ(Piece(iY, iX, 1).rect, QRect(c + QPoint(8, 40), QSize(4, 2)));
            EXPECT_EQ(Piece(iY, iX, 2).rect, QRect(c + QPoint(28, 40), QSize(4, 2)));
            EXPECT_EQ(Piece(iY, iX, 3).rect, QRect(c + QPoint(40, 8), QSize(2, 4)));
            EXPECT_EQ(Piece(iY, iX, 4).rect, QRect(c + QPoint(40, 28), QSize(2, 4)));
            EXPECT_EQ(Shown(iY, iX), 0);
            for (int n = 1; n <= 4; ++n) {
                EXPECT_TRUE(Quadrant(iY, iX, n).picture.empty());
                EXPECT_FALSE(Piece(iY, iX, n).visible);
            }
        }
    }
    EXPECT_EQ(used.size(), 280u);
    EXPECT_EQ(*used.begin(), 33);
    EXPECT_EQ(*used.rbegin(), 312);
    // The corners and pieces the layout is checked by.
    EXPECT_EQ(CellBase(1, 1), 32);
    EXPECT_EQ(CellBase(1, 7), 56);
    EXPECT_EQ(CellBase(2, 1), 60);
    EXPECT_EQ(CellBase(10, 7), 308);
    EXPECT_EQ(Quadrant(10, 4, 1).rect.topLeft(), QPoint(128, 4));
    EXPECT_EQ(Piece(10, 4, 3).rect.topLeft(), QPoint(168, 12));
    EXPECT_EQ(Piece(10, 4, 1).rect.topLeft(), QPoint(136, 44));
    EXPECT_EQ(Quadrant(1, 1, 1).rect.topLeft(), QPoint(2, 382));
    EXPECT_EQ(Piece(1, 1, 1).rect, QRect(10, 422, 4, 2));  // the well's lowest two rows
    EXPECT_EQ(Piece(1, 7, 4).rect, QRect(294, 410, 2, 4));  // the gap right of column 7
    // Positions in the well's unit, twips.
    EXPECT_EQ(Quadrant(10, 4, 1).Left(), 128 * 15);
    EXPECT_EQ(Quadrant(10, 4, 1).Top(), 4 * 15);
}

TEST_F(WellViewTest, TheStartUpStyleGivesTheLaserPicturesAndEveryTag) {
    // Style 0 alone gives the pipes pictures; any other number, even a negative one, gives the
    // branches pictures, while the tag keeps the number itself as text.
    for (auto [style, tag, below, beside] : {std::tuple{0, "0", "laserv", "laserh"}, {1, "1", "laservb", "laserhb"},
                                             {7, "7", "laservb", "laserhb"}, {-2, "-2", "laservb", "laserhb"}}) {
        MakeWell(static_cast<int16_t>(style));
        for (int16_t iY = 1; iY <= 10; ++iY) {
            for (int16_t iX = 1; iX <= 7; ++iX) {
                EXPECT_EQ(well->CellStyleTag(iY, iX), tag);
                EXPECT_EQ(Piece(iY, iX, 1).picture, below);
                EXPECT_EQ(Piece(iY, iX, 2).picture, below);
                EXPECT_EQ(Piece(iY, iX, 3).picture, beside);
                EXPECT_EQ(Piece(iY, iX, 4).picture, beside);
            }
        }
        EXPECT_EQ(platform.pumps, 0);  // the main window's Init pumps once, after all cells
    }
}

// Quadrant 1 is drawn from up and left, 2 from up and right, 3 from down and left, 4 from down and
// right. In a pair, 1 means no section, 2 a lit one and 3 an unlit one. With values 2,1,3,1
// quadrant 1 sees up 2 and left 3 and shows h0v, quadrant 2 sees 2 and 1 and shows H0, quadrant 3
// sees 1 and 3 and shows V, quadrant 4 sees 1 and 1 and is empty.
TEST_F(WellViewTest, PaintChangeChoosesEachQuadrantFromItsTwoValues) {
    struct Case {
        std::array<int16_t, 4> values;  // up, down, left, right
        Names pipes;
        Names branches;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, {"emp", "emp", "emp", "emp"}, {"empB", "empB", "empB", "empB"}},  // all burnt
        {{2, 1, 3, 1}, {"h0v", "H0", "V", "emp"}, {"H0VB", "H0B", "VB", "empB"}},
        {{3, 0, 3, 3}, {"hv", "hv", "emp", "emp"}, {"HVB", "HVB", "empB", "empB"}},  // a 0 blanks its pairs
        {{0, 0, 0, 0}, {"emp", "emp", "emp", "emp"}, {"empB", "empB", "empB", "empB"}},
        {{3, 2, 2, 4}, {"hv0", "emp", "h0v0", "emp"}, {"HV0B", "empB", "H0V0B", "empB"}},  // 4 is out of range
        {{1, 3, 2, -1}, {"v0", "emp", "hv0", "emp"}, {"V0B", "empB", "HV0B", "empB"}},
        {{2, 3, 1, 3}, {"H0", "h0v", "H", "hv"}, {"H0B", "H0VB", "HB", "HVB"}},
    };
    for (int16_t style : {0, 1}) {
        // A new well for each style, because PaintChange draws in the cell's tag and setting the
        // option alone would not change it.
        MakeWell(style);
        for (const Case& c : cases) {
            // Reset for each case, so the check below means one pump per call.
            platform.pumps = 0;
            well->PaintChange(5, 3, c.values[0], c.values[1], c.values[2], c.values[3]);
            EXPECT_EQ(Pictures(5, 3), style == 0 ? c.pipes : c.branches)
                << c.values[0] << c.values[1] << c.values[2] << c.values[3];
            EXPECT_EQ(Shown(5, 3), 4);  // shown even when all four are empty
            EXPECT_EQ(platform.pumps, 1);
        }
        EXPECT_EQ(well->CellStyleTag(5, 3), std::to_string(style));
        // Painting a cell leaves its laser pieces alone; those have their own operations.
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Piece(5, 3, n).visible);
        EXPECT_EQ(Shown(5, 4), 0);  // no other cell changes
    }
}

TEST_F(WellViewTest, ACellIsRepaintedInTheStyleItsBlockLandedIn) {
    MakeWell(1);  // every cell starts tagged "1"
    game->BlockType(0);
    well->PaintChange(2, 2, 3, 1, 1, 3);
    // The option is already 0, but the tag is still "1", so the branches pictures are used.
    EXPECT_EQ(Pictures(2, 2), (Names{"HB", "HVB", "empB", "VB"}));

    // A block that lands takes the option in force and tags its cell with it.
    well->PaintTemp(10, 4, 3, 1, 1, 3);
    // The new tag must be in force when the quadrants are drawn, otherwise this cell would still
    // show branches.
    well->SaveTemp(2, 2);
    EXPECT_EQ(well->CellStyleTag(2, 2), "0");
    EXPECT_EQ(Pictures(2, 2), (Names{"H", "hv", "emp", "V"}));
    game->BlockType(1);  // the player switches to branches: landed blocks keep their look
    well->PaintChange(2, 2, 2, 1, 1, 3);
    // Up went from 3 to 2, which changes the two upper quadrants and leaves the lower ones as they
    // were.
    EXPECT_EQ(Pictures(2, 2), (Names{"H0", "h0v", "emp", "V"}));
    well->PaintChange(2, 3, 2, 1, 1, 3);  // a neighbour never landed on keeps the start-up style
    EXPECT_EQ(Pictures(2, 3), (Names{"H0B", "H0VB", "empB", "VB"}));

    // Remove and ClearBoxes hide the cells and keep pictures and tags.
    platform.pumps = 0;
    well->Remove(2, 2);
    EXPECT_EQ(platform.pumps, 1);
    EXPECT_EQ(Shown(2, 2), 0);
    EXPECT_EQ(Pictures(2, 2), (Names{"H0", "h0v", "emp", "V"}));
    well->ClearBoxes();
    // Still the single pump from Remove: ClearBoxes itself does not pump.
    EXPECT_EQ(platform.pumps, 1);
    EXPECT_EQ(Shown(2, 3), 0);
    EXPECT_EQ(well->CellStyleTag(2, 2), "0");
    EXPECT_EQ(well->CellStyleTag(2, 3), "1");
    // A block dropping into the emptied cell is drawn in that cell's recorded style.
    well->PaintChange(2, 2, 1, 3, 3, 1);
    // The option is 1 here, yet the pictures are pipes, because the tag "0" survived both Remove
    // and ClearBoxes.
    EXPECT_EQ(Pictures(2, 2), (Names{"V", "emp", "hv", "H"}));
    EXPECT_EQ(Shown(2, 2), 4);
}

// Runs all eleven kinds through PaintTemp and SaveTemp. SaveTemp gets just a cell, so the kind has
// to come from the falling block that PaintTemp set up.
TEST_F(WellViewTest, SaveTempDrawsTheKindAsItsQuadrantsInTheCurrentStyle) {
    MakeWell();
    const std::pair<int16_t, Names> table[] = {
        {1, {"H", "hv", "emp", "V"}},  {2, {"emp", "V", "H", "hv"}},   {3, {"V", "emp", "hv", "H"}},
        {4, {"hv", "H", "V", "emp"}},  {5, {"V", "V", "V", "V"}},      {6, {"H", "H", "H", "H"}},
        {7, {"H", "hv", "H", "hv"}},   {8, {"V", "V", "hv", "hv"}},    {9, {"hv", "H", "hv", "H"}},
        {10, {"hv", "hv", "V", "V"}},  {11, {"hv", "hv", "hv", "hv"}},
    };
    // Knows the four unlit names alone; at() throws on any other, so a lit picture in the table
    // would fail the test.
    const auto branch = [](std::string name) {
        static const std::map<std::string, std::string> b = {{"H", "HB"}, {"hv", "HVB"}, {"emp", "empB"}, {"V", "VB"}};
        return b.at(name);
    };
    for (int16_t style : {0, 1}) {
        // One well serves both styles, since each SaveTemp tags the cell anew.
        game->BlockType(style);
        for (const auto& [kind, pipes] : table) {
            const auto s = well::KindSections(kind);
            well->PaintTemp(7, 5, s[0], s[1], s[2], s[3]);
            // An ASSERT, because with a wrong kind the checks after SaveTemp would mean nothing.
            ASSERT_EQ(well->boxtemp1().Tag, std::to_string(kind));
            platform.pumps = 0;
            well->SaveTemp(7, 5);
            EXPECT_EQ(platform.pumps, 1);
            Names expected = pipes;
            if (style == 1) {
                for (auto& n : expected) n = branch(n);
            }
            EXPECT_EQ(Pictures(7, 5), expected) << "kind " << kind;
            EXPECT_EQ(well->CellStyleTag(7, 5), std::to_string(style));
            // A repaint with the kind's own values changes nothing.
            well->PaintChange(7, 5, s[0], s[1], s[2], s[3]);
            EXPECT_EQ(Pictures(7, 5), expected) << "kind " << kind;
            EXPECT_TRUE(well->boxtemp1().visible);  // hiding it is the caller's next step
        }
    }
}

TEST_F(WellViewTest, SaveTempBeforeAnyBlockKeepsThePicturesButTagsTheCell) {
    MakeWell(1);
    game->BlockType(0);
    // Up and down sections give HB in all four quadrants, drawn in the start-up style.
    well->PaintChange(3, 3, 3, 3, 1, 1);
    well->Remove(3, 3);
    well->SaveTemp(3, 3);  // boxtemp1 has no kind yet
    // The pictures stay in branches although the tag is now "0", so tag and pictures disagree
    // until the next PaintChange. SaveTemp also shows the cell that Remove had hidden.
    EXPECT_EQ(Pictures(3, 3), (Names{"HB", "HB", "HB", "HB"}));
    EXPECT_EQ(Shown(3, 3), 4);
    EXPECT_EQ(well->CellStyleTag(3, 3), "0");
}

TEST_F(WellViewTest, PaintTempShowsTheKindPictureAtTheCell) {
    MakeWell();
    well->PaintTemp(10, 4, 3, 1, 1, 3);
    // A caller that counts or limits pumps has to reckon with two for PaintTemp and one for a
    // plain MoveTemp.
    EXPECT_EQ(platform.pumps, 2);  // in MoveTemp and at its end
    EXPECT_TRUE(well->boxtemp1().visible);
    EXPECT_EQ(well->boxtemp1().picture, "p1");
    EXPECT_EQ(well->boxtemp1().Tag, "1");
    EXPECT_EQ(well->boxtemp1().rect.topLeft(), QPoint(128, 4));
    EXPECT_EQ(well->boxtemp1().Left(), 128 * 15);
    game->BlockType(1);
    // Unlike a landed cell, the falling block takes its style from the option at each PaintTemp.
    well->PaintTemp(10, 4, 3, 1, 1, 3);
    EXPECT_EQ(well->boxtemp1().picture, "p1b");

    // A turn repaints in place; four turns of kind 1 come back to it.
    game->BlockType(0);
    std::array<int16_t, 4> b{3, 3, 1, 3};  // kind 7
    well->PaintTemp(6, 2, b[0], b[1], b[2], b[3]);
    EXPECT_EQ(well->boxtemp1().picture, "p7");
    const auto turn = [&] {
        // The right side is built in full from the old values before it is assigned, so no element
        // is overwritten too early. Kind 1, which is 3,1,1,3, becomes 1,3,1,3, which is kind 2.
        b = {b[2], b[3], b[1], b[0]};  // up <- left, down <- right, left <- down, right <- up
        well->PaintTemp(6, 2, b[0], b[1], b[2], b[3]);
    };
    turn();
    EXPECT_EQ(well->boxtemp1().picture, "p8");
    EXPECT_EQ(well->boxtemp1().Tag, "8");
    // Sets the values of kind 1 without painting them, so the first turn already shows p2.
    b = {3, 1, 1, 3};
    for (const char* expected : {"p2", "p3", "p4", "p1"}) {
        turn();
        EXPECT_EQ(well->boxtemp1().picture, expected);
    }
}

TEST_F(WellViewTest, PaintTempWithNoKindKeepsPictureAndTagButStillMovesAndShows) {
    MakeWell();
    well->PaintTemp(10, 4, 3, 3, 1, 1);  // kind 6
    well->RemoveTemp();
    // None of these is a kind: a single section, a lit value 2 among the sections, all zero, and
    // no section at all.
    for (auto v : {std::array<int16_t, 4>{3, 1, 1, 1}, {3, 2, 1, 3}, {0, 0, 0, 0}, {1, 1, 1, 1}}) {
        // Hidden again for each case, so the visibility check proves that PaintTemp shows the
        // block even without a kind.
        well->RemoveTemp();
        platform.pumps = 0;
        well->PaintTemp(3, 6, v[0], v[1], v[2], v[3]);
        EXPECT_EQ(platform.pumps, 2);
        EXPECT_EQ(well->boxtemp1().picture, "p6");
        EXPECT_EQ(well->boxtemp1().Tag, "6");
        EXPECT_TRUE(well->boxtemp1().visible);
        // Column 6 starts at 42 * 5 + 2 = 212 and row 3 at 382 - 42 * 2 = 298.
        EXPECT_EQ(well->boxtemp1().rect.topLeft(), QPoint(212, 298));
    }
}

TEST_F(WellViewTest, MoveTempAndRemoveTempChangeOnlyPositionAndVisibility) {
    MakeWell();
    well->PaintTemp(10, 4, 1, 1, 3, 3);
    game->BlockType(1);  // the falling image keeps its picture until the next PaintTemp
    // Two opposite corners and a middle cell; row 5, column 3 gives x 86 and y 214.
    for (auto [iY, iX, at] : {std::tuple{1, 7, QPoint(254, 382)}, {10, 1, QPoint(2, 4)}, {5, 3, QPoint(86, 214)}}) {
        platform.pumps = 0;
        well->MoveTemp(static_cast<int16_t>(iY), static_cast<int16_t>(iX));
        EXPECT_EQ(platform.pumps, 1);
        EXPECT_EQ(well->boxtemp1().rect.topLeft(), at);
        EXPECT_EQ(well->boxtemp1().picture, "p5");
        EXPECT_TRUE(well->boxtemp1().visible);
    }
    platform.pumps = 0;
    well->RemoveTemp();
    EXPECT_EQ(platform.pumps, 1);
    EXPECT_FALSE(well->boxtemp1().visible);
    EXPECT_EQ(well->boxtemp1().Tag, "5");
    // The block lands in the new style all the same.
    well->SaveTemp(5, 3);
    EXPECT_EQ(Pictures(5, 3), (Names{"VB", "VB", "VB", "VB"}));
    EXPECT_EQ(well->CellStyleTag(5, 3), "1");
    // ClearBoxes leaves the falling block alone.
    well->PaintTemp(9, 4, 1, 1, 3, 3);
    well->ClearBoxes();
    // The falling block is not one of the cells' quadrants, so hiding it takes RemoveTemp.
    EXPECT_TRUE(well->boxtemp1().visible);
}

TEST_F(WellViewTest, LaserPiecesShowAndHideOneAtATime) {
    MakeWell();
    // A run of three Up sections in row 4, columns 2 to 4.
    for (int16_t iX = 2; iX <= 4; ++iX) well->PaintLaserCorr(4, iX, 3);
    EXPECT_EQ(platform.pumps, 3);
    // Cell (4,2) has its corner at (44,256); piece 3 sits 40 to the right and 8 down, at (84,264).
    EXPECT_EQ(Piece(4, 2, 3).rect, QRect(84, 264, 2, 4));
    EXPECT_EQ(Piece(4, 3, 3).rect, QRect(126, 264, 2, 4));
    EXPECT_EQ(Piece(4, 4, 3).rect, QRect(168, 264, 2, 4));
    // A run of three Left sections in column 1, rows 3 to 1.
    for (int16_t iY = 3; iY >= 1; --iY) well->PaintLaserCorr(iY, 1, 1);
    EXPECT_EQ(Piece(3, 1, 1).rect, QRect(10, 338, 4, 2));
    EXPECT_EQ(Piece(2, 1, 1).rect, QRect(10, 380, 4, 2));
    EXPECT_EQ(Piece(1, 1, 1).rect, QRect(10, 422, 4, 2));
    int shown = 0;
    for (int i = 33; i <= 312; ++i) shown += well->laser(static_cast<int16_t>(i)).visible ? 1 : 0;
    // Three pieces from each run, so no call showed a neighbour as well.
    EXPECT_EQ(shown, 6);

    // Any other number changes nothing, and still pumps; so does a cell off the board.
    platform.pumps = 0;
    for (int16_t nr : {0, 5, -1}) {
        well->PaintLaserCorr(4, 5, nr);
        well->ClearLaserCorr(4, 2, nr);
    }
    // By the index arithmetic these would be 313 and 32, just past either end of the cells' range.
    well->PaintLaserCorr(11, 1, 1);
    well->PaintLaserCorr(1, 0, 4);
    // Two calls for each of three numbers and two off the board: the pump comes whether or not a
    // piece changed.
    EXPECT_EQ(platform.pumps, 8);
    EXPECT_TRUE(Piece(4, 2, 3).visible);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Piece(4, 5, n).visible);

    platform.pumps = 0;
    well->ClearLaserCorr(4, 3, 3);
    EXPECT_EQ(platform.pumps, 1);
    EXPECT_FALSE(Piece(4, 3, 3).visible);
    EXPECT_TRUE(Piece(4, 4, 3).visible);
    well->ClearBugLasers();
    // Unchanged from the ClearLaserCorr before: hiding all pieces at once does not pump.
    EXPECT_EQ(platform.pumps, 1);
    for (int i = 33; i <= 312; ++i) EXPECT_FALSE(well->laser(static_cast<int16_t>(i)).visible) << i;
}

TEST_F(WellViewTest, ReInitSmallLasersRecoloursEveryPieceAndNothingElse) {
    MakeWell(0);
    well->PaintLaserCorr(6, 6, 2);
    // Right is lit, so the two right-hand quadrants show v0 and the left ones are empty.
    well->PaintChange(6, 6, 1, 1, 1, 2);
    platform.pumps = 0;
    game->BlockType(1);
    // Follows the option in force and not the cells' tags, which is why the pieces can differ in
    // style from the cells beside them.
    well->ReInitSmallLasers();
    EXPECT_EQ(platform.pumps, 0);
    for (int16_t iY = 1; iY <= 10; ++iY) {
        for (int16_t iX = 1; iX <= 7; ++iX) {
            EXPECT_EQ(Piece(iY, iX, 2).picture, "laservb");
            EXPECT_EQ(Piece(iY, iX, 4).picture, "laserhb");
            EXPECT_EQ(well->CellStyleTag(iY, iX), "0");
        }
    }
    EXPECT_TRUE(Piece(6, 6, 2).visible);  // a shown piece stays shown in the new colour
    // Recolouring swaps the picture alone; the place stays 28 right and 40 down from the corner
    // (212,172).
    EXPECT_EQ(Piece(6, 6, 2).rect, QRect(240, 212, 4, 2));
    EXPECT_EQ(Pictures(6, 6), (Names{"emp", "v0", "emp", "v0"}));  // the cell keeps its red beam
    game->BlockType(0);
    well->ReInitSmallLasers();
    EXPECT_EQ(Piece(6, 6, 1).picture, "laserv");
    EXPECT_EQ(Piece(6, 6, 3).picture, "laserh");
}

TEST_F(WellViewTest, OperationsOnACellOffTheBoardChangeNothing) {
    MakeWell();
    // Column 8 of row 1 would have base 60, the base of cell (2,1), so checking the index alone
    // would let it paint a real cell. Row and column have to be checked separately.
    for (auto [iY, iX] : {std::pair{0, 1}, {11, 1}, {1, 8}, {-3, -3}}) {
        platform.pumps = 0;
        well->PaintChange(static_cast<int16_t>(iY), static_cast<int16_t>(iX), 3, 3, 3, 3);
        well->SaveTemp(static_cast<int16_t>(iY), static_cast<int16_t>(iX));
        well->Remove(static_cast<int16_t>(iY), static_cast<int16_t>(iX));
        // One pump for each of the three calls, although nothing was drawn.
        EXPECT_EQ(platform.pumps, 3);
    }
    // Sweeps the whole index range, so a call that strayed into some other cell is found as well.
    for (int i = 33; i <= 312; ++i) EXPECT_FALSE(well->box1(static_cast<int16_t>(i)).visible) << i;
}

TEST_F(WellViewTest, ThePhotographIsSetByName) {
    MakeWell();
    platform.pumps = 0;
    for (auto [photo, name] : {std::pair{Photo::geysir0, "geysir0"}, {Photo::geysir1, "geysir1"},
                               {Photo::eldfell, "eldfell"}, {Photo::sheep, "sheep"}, {Photo::waterf, "waterf"}}) {
        well->SetPicture(photo);
        EXPECT_EQ(well->Picture(), name);
    }
    // Setting the photograph does not pump, for any of the five names.
    EXPECT_EQ(platform.pumps, 0);
}

}  // namespace

}  // namespace zk
