// Empty blocks, gravity, the level rise and the well's photograph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fakes/BoardText.h"
#include "tests/fakes/RunningGame.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

// Builds on RunningGame, which supplies the game, the window's controls (visual) and the log of
// calls that the tests read. The tests set the board and the counters by hand, force a game state
// and step Timer() themselves, so the outcome of a single tick can be checked.
class GravityTest : public RunningGame {
protected:
    // The tick after a burn, on this board.
    void RemoveEmptyOn(const std::string& picture) {
        // The state is forced and one tick run, so nothing has to be played to reach the removal.
        // The log is not cleared here: a test that calls this in a loop and reads the calls must
        // clear it first.
        board::Set(*game, picture);
        game->GameState = RemoveEmpty;
        game->Timer();
    }
};

TEST_F(GravityTest, ABlockBurntBareVanishesAtTheNextTickForAHundredPoints) {
    // A row is seven cells of four characters: U, D, L or R in its own position for a pipe, a dash
    // for none, dots for no block. The three U pipes side by side form the run; the R is outside
    // it, so the third block survives.
    board::Set(*game, "U--- U--- U--R .... .... .... ....");
    game->GameState = CheckLines;
    game->Timer();  // lit
    game->Timer();  // burnt: 30 points
    EXPECT_EQ(board::Text(*game, 1), "---- ---- ---R .... .... .... ....\n");
    EXPECT_EQ(game->Score, 30);
    EXPECT_TRUE(log.Only({"Remove"}).empty());

    log.Clear();
    game->Timer();  // the two bare blocks go; the one that kept a pipe stays
    // The score moves block by block, after the block's own Remove: 30 + 100 = 130, then 130 + 100
    // = 230.
    EXPECT_EQ(log.Only({"Remove", "score"}),
              (Lines{"Remove(1,1)", "score.Caption=130", "Remove(1,2)", "score.Caption=230"}));
    EXPECT_EQ(board::Text(*game), board::Tidy(".... .... ---R .... .... .... ...."));
    EXPECT_EQ(game->Score, 230);
    EXPECT_EQ(game->RemovedBlocks, 2);
    // Nothing more to find: the next block shows in the same tick.
    EXPECT_EQ(game->GameState, Falling);
    EXPECT_EQ(log.Only({"PaintTemp"}).size(), 1u);
}

TEST_F(GravityTest, TheThirtiethBlockRaisesTheLevelInTheMiddleOfThePass) {
    // From 28, the first block makes 29, the second makes 30, lifts level 3 to 4 and restarts the
    // count, and the third leaves it at 1. The interval drops by a tenth, from 270 to 243.
    game->Level = 3;
    visual.timer1.interval = 270;
    game->RemovedBlocks = 28;
    game->Score = 0;
    RemoveEmptyOn("---- ---- ---- .... .... .... ....");
    Lines pass = log.Only({"Remove", "center", "Pump", "level", "Timer1", "ClearBugLasers", "score"});
    pass.resize(11);  // the chained steps that follow pump as well
    // The whole level rise falls between the second block's Remove and its score, so those hundred
    // points show only after the new level does.
    EXPECT_EQ(pass, (Lines{"Remove(1,1)", "score.Caption=100", "Remove(1,2)", "center.Picture(3)", "Pump",
                           "level.Caption=4", "Timer1.Interval=243", "ClearBugLasers", "score.Caption=200",
                           "Remove(1,3)", "score.Caption=300"}));
    EXPECT_EQ(game->Level, 4);
    EXPECT_EQ(game->RemovedBlocks, 1);
    EXPECT_EQ(game->Score, 300);
}

TEST_F(GravityTest, OnePassCanRaiseTheLevelTwice) {
    game->Level = 1;
    visual.timer1.interval = 333;
    game->RemovedBlocks = 0;
    game->Score = 0;
    std::string full;
    // Ten rows of seven make 70 bare blocks: the thirtieth and the sixtieth raise the level, ten
    // stay counted, and 70 x 100 gives 7000.
    for (int r = 1; r <= 10; ++r) full += "---- ---- ---- ---- ---- ---- ----\n";
    RemoveEmptyOn(full);
    EXPECT_EQ(game->Level, 3);
    EXPECT_EQ(game->RemovedBlocks, 10);
    EXPECT_EQ(game->Score, 7000);
    // The second rise works from the interval the first one left: 333 x 0.9 = 299.7, rounded to
    // 300, then 300 x 0.9 = 270.
    EXPECT_EQ(log.Only({"Timer1.Interval"}), (Lines{"Timer1.Interval=300", "Timer1.Interval=270"}));
    EXPECT_EQ(log.Only({"level"}), (Lines{"level.Caption=2", "level.Caption=3"}));
}

TEST_F(GravityTest, TheWellShowsThePhotographOfItsLevelUpToTen) {
    // Five pictures serve ten levels: from 1 to 10 the index is (level - 1) % 5, so level 7 gives
    // 1. Levels outside that range must leave the picture alone.
    const struct {
        int16_t level;
        int picture;  // -1: unchanged
    } table[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 0}, {7, 1}, {8, 2},
                 {9, 3}, {10, 4}, {0, -1}, {11, -1}, {12, -1}, {-1, -1}};
    for (const auto& row : table) {
        // Put back before the call, or a picture left by the previous row would hide whether this
        // level changed anything.
        visual.well.picture = -1;
        game->Level = row.level;
        game->ChangeBackgroundPicture();
        EXPECT_EQ(visual.well.picture, row.picture) << "level " << row.level;
    }
}

TEST_F(GravityTest, ALevelRiseChangesPhotographAndSpeed) {
    // 219 x 0.9 = 197.1 gives 197, and 129 x 0.9 = 116.1 gives 116. Level 6 starts the pictures
    // again at 0.
    const struct {
        int16_t from;
        int32_t interval;
        int pictureAfter;
        int32_t intervalAfter;
    } table[] = {
        {5, 219, 0, 197},  // waterf to geysir0
        {10, 129, 4, 116},  // level 11 keeps waterf
    };
    for (const auto& row : table) {
        SCOPED_TRACE("from level " + std::to_string(row.from));
        game->Level = row.from;
        // Shows the starting level's picture first; without it the row from level 10 would still
        // hold the 0 of the row before.
        game->ChangeBackgroundPicture();
        visual.timer1.interval = row.interval;
        // One short of thirty, so the single bare block below brings the rise.
        game->RemovedBlocks = 29;
        RemoveEmptyOn("---- .... .... .... .... .... ....");
        EXPECT_EQ(game->Level, row.from + 1);
        EXPECT_EQ(visual.well.picture, row.pictureAfter);
        EXPECT_EQ(visual.timer1.interval, row.intervalAfter);
        EXPECT_EQ(visual.levelLabel.caption, std::to_string(row.from + 1));
    }
}

// The moves are the logged calls in exact order, so a case pins the order of the falls and not
// just where the blocks end up.
struct FallCase {
    const char* what;
    const char* before;
    const char* after;
    Lines moves;
};

// Pictures run from the top row down to row 1. PaintChange takes row, column, then the pipes in U,
// D, L, R order, 3 for a pipe and 1 for none, so U--R is 3,1,1,3. In the first case the block in
// row 4 drops to 2, then the one in row 6 drops to 3, straight onto it.
const FallCase kFallCases[] = {
    {"block, gap, gap, block, gap, block settle in one pass",
     R"(.... .... U--R .... .... .... ....
        .... .... ---- .... .... .... ....
        .... .... -DL- .... .... .... ....
        .... .... ---- .... .... .... ....
        .... .... ---- .... .... .... ....
        .... .... U--R .... .... .... ....)",
     R"(.... .... U--R .... .... .... ....
        .... .... -DL- .... .... .... ....
        .... .... U--R .... .... .... ....)",
     {"Remove(5,3)", "Remove(3,3)", "Remove(2,3)",                                       // the removal pass
      "Remove(4,3)", "PaintChange(2,3,1,3,3,1)", "Sound(box.wav)",                       // then the falls,
      "Remove(6,3)", "PaintChange(3,3,3,1,1,3)", "Sound(box.wav)"}},                     // each one once
    {"falls go row by row from the bottom, left to right within a row",
     R"(.... .... .... .... .... -DL- ....
        U--R .... .... .... .... ---- ....
        ---- .... .... .... .... U--R ....)",
     R"(.... .... .... .... .... .... ....
        .... .... .... .... .... -DL- ....
        U--R .... .... .... .... U--R ....)",
     {"Remove(2,6)", "Remove(1,1)",
      "Remove(2,1)", "PaintChange(1,1,3,1,1,3)", "Sound(box.wav)",
      "Remove(3,6)", "PaintChange(2,6,1,3,3,1)", "Sound(box.wav)"}},
    {"nothing removed: nothing moves and nothing sounds",
     R"(.... -DL- .... .... .... .... ....
        .... U--R .... .... .... .... ....)",
     R"(.... -DL- .... .... .... .... ....
        .... U--R .... .... .... .... ....)",
     {}},
};

TEST_F(GravityTest, EveryColumnSettlesInOneSweep) {
    for (const FallCase& c : kFallCases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        RemoveEmptyOn(c.before);
        EXPECT_EQ(board::Text(*game), board::Tidy(c.after));
        EXPECT_EQ(log.Only({"Remove", "PaintChange", "Sound"}), c.moves);
        // No run formed: the next block comes in the same tick.
        EXPECT_EQ(game->GameState, Falling);
        EXPECT_EQ(log.Only({"PaintTemp"}).size(), 1u);
    }
}

TEST_F(GravityTest, AFullColumnMovesDownARowWhenItsBottomBlockGoes) {
    // Column 7 from the bottom: a bare block, then nine blocks of two alternating kinds.
    const auto kind = [](int n) { return n % 2 ? std::string("-DL-") : std::string("U--R"); };
    // Row r holds kind(r - 1) before and kind(r) after, so kind(1), -DL-, goes from row 2 to row
    // 1. Alternating the kinds keeps three stacked blocks from sharing a pipe position. The loop
    // counts down because a picture starts with its top row.
    std::string before, after;
    for (int r = 10; r >= 1; --r) {
        before += ".... .... .... .... .... .... " + (r == 1 ? std::string("----") : kind(r - 1)) + "\n";
        if (r <= 9) after += ".... .... .... .... .... .... " + kind(r) + "\n";
    }
    RemoveEmptyOn(before);
    EXPECT_EQ(board::Text(*game), board::Tidy(after));
    Lines moves{"Remove(1,7)"};
    for (int r = 1; r <= 9; ++r) {  // each block once, from the bottom up
        const board::Cell cell = board::ParseCell(kind(r));
        moves.push_back(Call("Remove", r + 1, 7));
        moves.push_back(Call("PaintChange", r, 7, cell[0], cell[1], cell[2], cell[3]));
        moves.push_back("Sound(box.wav)");
    }
    EXPECT_EQ(log.Only({"Remove", "PaintChange", "Sound"}), moves);
}

TEST_F(GravityTest, ARunFormedByFallingBlocksIsLitInTheSameTick) {
    // U--R drops into the removed block's place and its U joins the two beside it. Only the three
    // U letters turn lower case, which marks them lit; the R and L pipes stay as they are.
    RemoveEmptyOn(R"(U--R .... .... .... .... .... ....
                   ---- U-L- U--- .... .... .... ....)");
    EXPECT_EQ(board::Text(*game), board::Tidy("u--R u-L- u--- .... .... .... ...."));
    EXPECT_EQ(log.Count("Sound(line.wav)"), 1);
    EXPECT_EQ(game->GameState, ClearHits);  // shown lit until the next tick
    EXPECT_TRUE(log.Only({"PaintTemp"}).empty());
}

}  // namespace

}  // namespace zk
