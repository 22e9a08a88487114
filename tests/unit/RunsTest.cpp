// Pipe runs: finding and lighting them, and burning the lit pipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/fakes/BoardText.h"
#include "tests/fakes/RunningGame.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

// Boards are drawn as text, top row first, so the last line is row 1. A cell has four places in
// the order Up, Down, Left, Right: a capital is a pipe, a small letter a lit pipe, "-" no pipe,
// and "...." an empty cell.
class RunsTest : public RunningGame {
protected:
    // The tick in which a block has just landed on this board.
    void LookForRuns(const std::string& picture) {
        board::Set(*game, picture);
        // Set by hand because the tick acts on the state. It also lets one test run many boards in
        // turn, whatever state the board before left behind.
        game->GameState = CheckLines;
        game->Timer();
    }
};

// The board after the burn: every lit pipe is gone.
std::string Burnt(std::string picture) {
    for (char& ch : picture) {
        // "u-L-" becomes "--L-", and "u-l-" becomes "----": a block that has lost its pipes still
        // fills its cell until the tick that removes empty blocks. The cast matters because
        // islower is undefined for negative values.
        if (std::islower(static_cast<unsigned char>(ch))) ch = '-';
    }
    return picture;
}

// One board with what the lighting tick must make of it. The number of lasers is also the number
// of lit pipes, from which the test works out the score.
struct RunCase {
    const char* what;
    const char* before;
    const char* lit;  // the board after the lighting tick
    // One sound for each run, not for each pipe or block: three blocks with both Up and Down pipes
    // hold two runs and give 2.
    int sounds;
    // The arguments are row, column and pipe: 1 Left, 2 Right, 3 Up, 4 Down. Runs across are
    // listed from the left, runs down from the top, so a column of three starts with row 3.
    Lines lasers;  // small lasers shown, in order
};

// Up and Down pipes form runs across a row, Left and Right pipes down a column. One block can
// belong to several runs through different pipes, and each of those pipes is lit and counted by
// itself.
const RunCase kRunCases[] = {
    {"three Up pipes side by side",
     R"(.... U--R UD-- U-L- .... .... ....
        .... -D-R U-L- -D-R .... .... ....
        .... U-L- -D-R U-L- .... .... ....
        .... -D-R U-L- -D-R .... .... ....)",
     R"(.... u--R uD-- u-L- .... .... ....
        .... -D-R U-L- -D-R .... .... ....
        .... U-L- -D-R U-L- .... .... ....
        .... -D-R U-L- -D-R .... .... ....)",
     1, {"PaintLaserCorr(4,2,3)", "PaintLaserCorr(4,3,3)", "PaintLaserCorr(4,4,3)"}},
    {"seven Down pipes across the whole row",
     "-D-- -D-- -D-- -D-- -D-- -D-- -D--",
     "-d-- -d-- -d-- -d-- -d-- -d-- -d--",
     1, {"PaintLaserCorr(1,1,4)", "PaintLaserCorr(1,2,4)", "PaintLaserCorr(1,3,4)", "PaintLaserCorr(1,4,4)",
         "PaintLaserCorr(1,5,4)", "PaintLaserCorr(1,6,4)", "PaintLaserCorr(1,7,4)"}},
    {"ten Left pipes down the whole column",
     R"(--L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....)",
     R"(--l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....)",
     1, {"PaintLaserCorr(10,1,1)", "PaintLaserCorr(9,1,1)", "PaintLaserCorr(8,1,1)", "PaintLaserCorr(7,1,1)",
         "PaintLaserCorr(6,1,1)", "PaintLaserCorr(5,1,1)", "PaintLaserCorr(4,1,1)", "PaintLaserCorr(3,1,1)",
         "PaintLaserCorr(2,1,1)", "PaintLaserCorr(1,1,1)"}},
    {"two runs in a row parted by a block without that pipe",
     "U--- U--- U--- -D-- U--- U--- U---",
     "u--- u--- u--- -D-- u--- u--- u---",
     2, {"PaintLaserCorr(1,1,3)", "PaintLaserCorr(1,2,3)", "PaintLaserCorr(1,3,3)", "PaintLaserCorr(1,5,3)",
         "PaintLaserCorr(1,6,3)", "PaintLaserCorr(1,7,3)"}},
    {"two runs in a column parted by a block without that pipe",
     R"(---R .... .... .... .... .... ....
        ---R .... .... .... .... .... ....
        ---R .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        ---R .... .... .... .... .... ....
        ---R .... .... .... .... .... ....
        ---R .... .... .... .... .... ....)",
     R"(---r .... .... .... .... .... ....
        ---r .... .... .... .... .... ....
        ---r .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        ---r .... .... .... .... .... ....
        ---r .... .... .... .... .... ....
        ---r .... .... .... .... .... ....)",
     2, {"PaintLaserCorr(7,1,2)", "PaintLaserCorr(6,1,2)", "PaintLaserCorr(5,1,2)", "PaintLaserCorr(3,1,2)",
         "PaintLaserCorr(2,1,2)", "PaintLaserCorr(1,1,2)"}},
    {"one block in a vertical and a horizontal run",
     R"(--L- .... .... .... .... .... ....
        --L- .... .... .... .... .... ....
        U-L- U--- U--- .... .... .... ....)",
     R"(--l- .... .... .... .... .... ....
        --l- .... .... .... .... .... ....
        u-l- u--- u--- .... .... .... ....)",
     2, {"PaintLaserCorr(3,1,1)", "PaintLaserCorr(2,1,1)", "PaintLaserCorr(1,1,1)", "PaintLaserCorr(1,1,3)",
         "PaintLaserCorr(1,2,3)", "PaintLaserCorr(1,3,3)"}},
    {"Up and Down pipes of the same three blocks",
     "UD-- UD-- UD-- .... .... .... ....",
     "ud-- ud-- ud-- .... .... .... ....",
     2, {"PaintLaserCorr(1,1,3)", "PaintLaserCorr(1,2,3)", "PaintLaserCorr(1,3,3)", "PaintLaserCorr(1,1,4)",
         "PaintLaserCorr(1,2,4)", "PaintLaserCorr(1,3,4)"}},
    {"three Right pipes stacked on the floor, found at the anchor in row 3",
     R"(.... .... .... .... ---R .... ....
        .... .... .... .... ---R .... ....
        .... .... .... .... ---R .... ....)",
     R"(.... .... .... .... ---r .... ....
        .... .... .... .... ---r .... ....
        .... .... .... .... ---r .... ....)",
     1, {"PaintLaserCorr(3,5,2)", "PaintLaserCorr(2,5,2)", "PaintLaserCorr(1,5,2)"}},
};

TEST_F(RunsTest, RunsAreLitInOneTickAndBurntAtTheNextForTenPointsAPipe) {
    for (const RunCase& c : kRunCases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // The same game serves all cases, so score and log start afresh; otherwise the points of
        // the case before would add to this one.
        game->Score = 0;
        LookForRuns(c.before);
        // Tidy brings the drawing to the form that Text writes, without the indentation of the raw
        // strings and with the rows above filled in as empty.
        EXPECT_EQ(board::Text(*game), board::Tidy(c.lit));
        EXPECT_EQ(log.Count("Sound(line.wav)"), c.sounds);
        EXPECT_EQ(log.Only({"PaintLaserCorr"}), c.lasers);
        EXPECT_EQ(game->GameState, ClearHits);  // the runs stay lit until the next tick
        EXPECT_TRUE(log.Only({"ClearLaserCorr", "Remove", "PaintTemp"}).empty());

        log.Clear();
        game->Timer();
        EXPECT_EQ(board::Text(*game), board::Tidy(Burnt(c.lit)));
        // Ten points for each lit pipe. The corner case has three Left and three Up pipes on five
        // blocks, so it scores 60, not 50.
        EXPECT_EQ(game->Score, 10 * static_cast<int>(c.lasers.size()));
        EXPECT_EQ(game->GameState, RemoveEmpty);
        // Each burnt pipe hides exactly the laser piece it showed.
        Lines shown = c.lasers, hidden;
        // "Paint" and "Clear" both have five letters, so replacing the first five turns each call
        // that showed a laser into the one that must hide it.
        for (auto& l : shown) l.replace(0, 5, "Clear");
        for (const auto& l : log.Only({"ClearLaserCorr"})) hidden.push_back(l);
        // Lighting goes run by run and the burn goes row by row, so the orders differ. Sorting
        // leaves duplicates in place, and a piece hidden twice would still fail.
        std::sort(shown.begin(), shown.end());
        std::sort(hidden.begin(), hidden.end());
        EXPECT_EQ(hidden, shown);
    }
}

TEST_F(RunsTest, RunsOfEveryLengthAreMarkedWholeWithOneSound) {
    for (int n = 3; n <= 7; ++n) {
        // For length 3 the starts are columns 1 and 5, the second run covering 5 to 7. For length
        // 7 both starts are 1 and the same row is checked twice.
        for (int first : {1, 8 - n}) {  // at the left wall and at the right wall
            SCOPED_TRACE("across, length " + std::to_string(n) + " from column " + std::to_string(first));
            std::string row;
            for (int c = 1; c <= 7; ++c) row += (c >= first && c < first + n) ? "U--- " : ".... ";
            log.Clear();
            LookForRuns(row);
            EXPECT_EQ(log.Count("Sound(line.wav)"), 1);
            EXPECT_EQ(static_cast<int>(log.Only({"PaintLaserCorr"}).size()), n);
            // 2 is the value of a lit pipe and 0 that of an empty cell, so the loop also shows
            // that nothing next to the run was touched.
            for (int c = 1; c <= 7; ++c) EXPECT_EQ(game->PipeUp[1][c], (c >= first && c < first + n) ? 2 : 0);
        }
    }
    for (int n = 3; n <= 10; ++n) {
        SCOPED_TRACE("down, length " + std::to_string(n));
        std::string column;
        // Each block also has a Down pipe. Stacked Down pipes are no run, so the single sound
        // expected below proves that they are left alone.
        for (int r = n; r >= 1; --r) column += ".... .... .... .... .... .... -D-R\n";
        log.Clear();
        LookForRuns(column);
        EXPECT_EQ(log.Count("Sound(line.wav)"), 1);
        // The first laser is in the top row n and the last in row 1, so the run is taken whole
        // from its upper end.
        EXPECT_EQ(log.Only({"PaintLaserCorr"}).front(), Call("PaintLaserCorr", n, 7, 2));
        EXPECT_EQ(log.Only({"PaintLaserCorr"}).back(), "PaintLaserCorr(1,7,2)");
        for (int r = 1; r <= n; ++r) EXPECT_EQ(game->PipeRight[r][7], 2);
    }
}

TEST_F(RunsTest, NoRunWithoutThreeLikePipesInLine) {
    // Counting like pipes along a line is not enough: the second board has four Up pipes in its
    // row, but no more than two of them touch.
    const char* const boards[] = {
        "U--- -D-- U--- .... .... .... ....",   // an Up pipe beside a Down pipe
        "U--- U--- .... U--- U--- .... ....",   // an empty cell between
        "U--- U--- -D-- U--- U--- .... UDLR",   // a block without that pipe between
        R"(--L- .... .... .... .... .... ....
           ---R .... .... .... .... .... ....
           --L- .... .... .... .... .... ....)",  // Left and Right pipes do not mix
    };
    for (const char* b : boards) {
        SCOPED_TRACE(b);
        log.Clear();
        LookForRuns(b);
        // The board is compared after the next block has already appeared. That block is not part
        // of the board cells while it falls, so the drawing still matches.
        EXPECT_EQ(board::Text(*game), board::Tidy(b));
        EXPECT_TRUE(log.Only({"Sound", "PaintChange", "PaintLaserCorr", "ClearLaserCorr"}).empty());
        // Nothing to show: the next block comes in the same tick.
        EXPECT_EQ(log.Only({"PaintTemp"}).size(), 1u);
        EXPECT_EQ(game->GameState, Falling);
    }
}

TEST_F(RunsTest, EachPipeIsRepaintedAndLitRightAfterItIsMarked) {
    // PaintChange takes row, column and then the Up, Down, Left and Right values, with 1 for no
    // pipe, 2 for lit and 3 for unlit. The corner block is first painted as 3,1,2,1, with Left lit
    // and Up still waiting, and as 2,1,2,1 once the row run reaches it.
    LookForRuns(R"(--L- .... .... .... .... .... ....
                   --L- .... .... .... .... .... ....
                   U-L- U--R U--- .... .... .... ....)");
    // The sound comes with the first pipe of each run; the block in both runs is
    // repainted twice, from its values as they stand each time.
    EXPECT_EQ(log.Only({"PaintChange", "PaintLaserCorr", "Sound"}),
              (Lines{"Sound(line.wav)",        "PaintChange(3,1,1,1,2,1)", "PaintLaserCorr(3,1,1)",
                     "PaintChange(2,1,1,1,2,1)", "PaintLaserCorr(2,1,1)",  "PaintChange(1,1,3,1,2,1)",
                     "PaintLaserCorr(1,1,1)",  "Sound(line.wav)",        "PaintChange(1,1,2,1,2,1)",
                     "PaintLaserCorr(1,1,3)",  "PaintChange(1,2,2,1,1,3)", "PaintLaserCorr(1,2,3)",
                     "PaintChange(1,3,2,1,1,1)", "PaintLaserCorr(1,3,3)"}));
}

TEST_F(RunsTest, WithSoundOffNothingPlaysAndTheRunIsLitAllTheSame) {
    game->Sound(0);
    LookForRuns("U--- U--- U--- .... .... .... ....");
    EXPECT_TRUE(log.Only({"Sound"}).empty());
    EXPECT_EQ(log.Only({"PaintLaserCorr"}).size(), 3u);
}

TEST_F(RunsTest, TheBurnGoesFromTheTopRowAndScoresAfterEveryPipe) {
    // These lit pipes stand alone and were never found as runs. The burn goes by the lit value and
    // does not look for three in line again.
    board::Set(*game, R"(.... .... u--- .... .... .... ....
                         udlr .... .... .... .... .... ....)");
    game->GameState = ClearHits;
    game->Score = 0;
    // Row 2 burns before row 1, and within a block the order is Up, Down, Left, Right. The values
    // for block 1,1 go from 1,2,2,2 down to 1,1,1,1 as each pipe goes out, and the score climbs
    // from 10 to 50.
    game->Timer();
    // Horizontal pipes are repainted before they score, vertical ones after.
    EXPECT_EQ(log.Only({"Pump", "PaintChange", "ClearLaserCorr", "score"}),
              (Lines{"Pump",
                     "PaintChange(2,3,1,1,1,1)", "ClearLaserCorr(2,3,3)", "score.Caption=10",
                     "PaintChange(1,1,1,2,2,2)", "ClearLaserCorr(1,1,3)", "score.Caption=20",
                     "PaintChange(1,1,1,1,2,2)", "ClearLaserCorr(1,1,4)", "score.Caption=30",
                     "score.Caption=40", "PaintChange(1,1,1,1,1,2)", "ClearLaserCorr(1,1,1)",
                     "score.Caption=50", "PaintChange(1,1,1,1,1,1)", "ClearLaserCorr(1,1,2)"}));
    EXPECT_EQ(game->GameState, RemoveEmpty);
    EXPECT_TRUE(log.Only({"Remove"}).empty());  // the emptied blocks go at the next tick
}

TEST_F(RunsTest, AFullBoardIsLitBurntAndRemovedInThreeTicks) {
    std::string full;
    for (int r = 1; r <= 10; ++r) full += "UDLR UDLR UDLR UDLR UDLR UDLR UDLR\n";
    game->Score = 0;
    LookForRuns(full);
    // Ten rows with two runs each make 20, and seven columns with two runs each make 14.
    EXPECT_EQ(log.Count("Sound(line.wav)"), 20 + 14);  // Up and Down in each row, Left and Right in each column
    // 70 blocks with four pipes each. A pipe is lit once although its block lies in four runs, so
    // the burn pays 280 times 10, which is 2800.
    EXPECT_EQ(log.Only({"PaintLaserCorr"}).size(), 280u);
    game->Timer();
    EXPECT_EQ(game->Score, 2800);
    game->Timer();
    // The third tick removes the 70 emptied blocks for 100 points each, on top of the 2800 from
    // the burn.
    EXPECT_EQ(game->Score, 2800 + 7000);
    EXPECT_EQ(game->Level, 3);  // risen at the 30th and the 60th block
    EXPECT_EQ(board::Text(*game), board::Tidy(""));
    EXPECT_EQ(game->GameState, Falling);  // and the next block is on its way
}

TEST(BoardText, ReadsAndWritesTheSameNotation) {
    // The drawing mixes the accepted forms: digits in place of letters, a single dot for an empty
    // cell, and blank lines and indentation around the rows.
    const char* picture = R"(
        UDLR udlr U--R .... .... .... ----
        3113 .    -D-R .... .... .... ....
    )";
    // The second argument limits the result to two rows. "3113" comes back as "U--R" and "." as
    // "....", so different spellings of a board compare as equal.
    EXPECT_EQ(board::Tidy(picture, 2), "UDLR udlr U--R .... .... .... ----\n"
                                       "U--R .... -D-R .... .... .... ....\n");
    // Letters and digits may be mixed in one cell: the small u gives 2, "-" gives 1, and both the
    // capital L and the digit 3 give 3.
    EXPECT_EQ(board::ParseCell("u-L3"), (board::Cell{2, 1, 3, 3}));
    EXPECT_THROW(board::ParseCell("L---"), std::invalid_argument);     // a letter out of its place
    EXPECT_THROW(board::Tidy("U--- U---"), std::invalid_argument);      // not seven cells
}

}  // namespace

}  // namespace zk
