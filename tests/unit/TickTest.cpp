// The tick frame, the spawn and the fall, new game and game over, start-up.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "tests/fakes/GameFixture.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

// Gives each test a game that has already started, in which time passes only when the test calls
// Timer. Row 10 is the top of the board, where blocks appear in column 4, and row 1 the bottom. A
// side of a block is 3 where it has a pipe and 1 where it has none.
class TickTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start();
    }
    // A block at (row, col) on the board.
    void Put(int row, int col, int16_t up = 3, int16_t down = 1, int16_t left = 1, int16_t right = 3) {
        // The sides come in the order up, down, left, right, the same as after row and column in
        // PaintTemp. The defaults make a block of kind 1.
        game->PipeUp[row][col] = up;
        game->PipeDown[row][col] = down;
        game->PipeLeft[row][col] = left;
        game->PipeRight[row][col] = right;
    }
    // Random numbers that give the block Up and Right pipes (kind 1) at the next spawn.
    void NextBlockIsKind1() { platform.randoms = {0.9, 0.1, 0.1, 0.9}; }
};

TEST_F(TickTest, StartUpRunsItsStepsInOrder) {
    log.Clear();
    windows.blackWindow.visible = false;
    // SetUp has started a game before, so the log is emptied and the backdrop hidden first; what
    // is seen below belongs to this second construction alone.
    game = std::make_unique<logic>(platform, windows);
    EXPECT_EQ(log.Only({"black", "zkLogo", "visual", "Pump", "ScreenPointer", "ClearBoxes", "Timer1.Enabled", "hiscore"}),
              (Lines{"black.Show", "Pump", "zkLogo.Visible=0", "visual.Init", "ScreenPointer(0)", "visual.Show",
                     "ClearBoxes", "Pump", "Timer1.Enabled=0", "hiscore.Caption=100"}));
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_EQ(game->CanDrop, kTrue);
    EXPECT_EQ(game->Paused(), 0);
    EXPECT_EQ(visual.controller, game.get());
    // The backdrop covers the 1024 x 768 screen and the logo is centred, in twips.
    const FakeBlack& black = windows.blackWindow;
    EXPECT_EQ((std::array<int32_t, 4>{black.left, black.top, black.width, black.height}),
              (std::array<int32_t, 4>{0, 0, 1024 * 15, 768 * 15}));
    // The logo is 347 by 165 pixels. Multiplying before halving keeps the odd half pixel: 677 * 15
    // / 2 is 5077, where halving first would give 338 * 15 = 5070.
    EXPECT_EQ(black.logoLeft, (1024 - 347) * 15 / 2);
    EXPECT_EQ(black.logoTop, (768 - 165) * 15 / 2);
}

TEST_F(TickTest, AScreenWiderThanSixteenBitsOfTwipsIsStillCovered) {
    platform.screenWidthPx = 3840;
    platform.screenHeightPx = 2160;
    game = std::make_unique<logic>(platform, windows);
    // This is 57600 twips, more than the 32767 that a signed 16-bit number can hold.
    EXPECT_EQ(windows.blackWindow.width, 3840 * 15);
    EXPECT_EQ(windows.blackWindow.logoLeft, (3840 - 347) * 15 / 2);
}

TEST_F(TickTest, MainPassesTheScreenCheckAndStartsTheController) {
    Startup::Main(platform, windows);
    ASSERT_TRUE(Startup::TheLogic);
    EXPECT_FALSE(platform.quit);
    EXPECT_EQ(Startup::AppPath, dir + "/");
    EXPECT_EQ(Startup::SoundPath, dir + "/");
    const Lines pointers = log.Only({"ScreenPointer"});
    // The first pointer change must come from Main itself, since the game's own start-up begins
    // with pointer 0.
    EXPECT_EQ(pointers.front(), "ScreenPointer(11)");
    EXPECT_EQ(log.Lines().back(), "Pump");
    // The object was built on this test's fake platform and windows, so it must not outlast them.
    Startup::TheLogic.reset();
}

TEST_F(TickTest, SpeedTableForLevelsOneToFortyFive) {
    // The values fit a rule of nine tenths of the one before, rounded to the nearest whole number
    // with halves going to the even one: 85 gives 76.5 and so 76, 55 gives 49.5 and so 50. From
    // level 41 on it stays at 4, because 3.6 rounds up to 4 again.
    const std::array<int, 45> expected = {333, 300, 270, 243, 219, 197, 177, 159, 143, 129, 116, 104, 94, 85, 76,
                                          68,  61,  55,  50,  45,  40,  36,  32,  29,  26,  23,  21,  19, 17, 15,
                                          14,  13,  12,  11,  10,  9,   8,   7,   6,   5,   4,   4,   4,  4,  4};
    for (int level = 1; level <= 45; ++level) {
        game->StartLevel(static_cast<int16_t>(level));
        game->StartNewGame();
        EXPECT_EQ(visual.timer1.interval, expected[level - 1]) << "level " << level;
    }
    // Levels below 1 take the interval of level 1, but the caption shows the number as given.
    for (int level : {0, -3}) {
        game->StartLevel(static_cast<int16_t>(level));
        game->StartNewGame();
        EXPECT_EQ(visual.timer1.interval, 333);
        EXPECT_EQ(visual.levelLabel.caption, std::to_string(level));
    }
}

TEST_F(TickTest, StartNewGameResetsTheGameAndStartsTheTick) {
    game->StartLevel(5);
    game->Score = 1234;
    game->RemovedBlocks = 7;
    platform.pumps = 0;
    game->StartNewGame();
    // The interval is set once for level 1 and then once for every further level, so level 5
    // leaves five entries, from 333 down to 219.
    EXPECT_EQ(log.Only({"ClearBoxes", "ClearBugLasers", "DisableGameOver", "Timer1", "center", "level", "score"}),
              (Lines{"ClearBoxes", "ClearBugLasers", "DisableGameOver", "Timer1.Enabled=1", "center.Picture(4)",
                     "center.Visible=1", "level.Caption=5", "score.Caption=0", "Timer1.Interval=333",
                     "Timer1.Interval=300", "Timer1.Interval=270", "Timer1.Interval=243", "Timer1.Interval=219",
                     "center.Enabled=1"}));
    EXPECT_EQ(game->GameState, NewBlock);
    EXPECT_EQ(game->Level, 5);
    EXPECT_EQ(game->GameStartLevel, 5);
    EXPECT_EQ(game->Score, 0);
    EXPECT_EQ(game->RemovedBlocks, 0);
    EXPECT_EQ(platform.pumps, 0);  // no tick can run inside it
}

TEST_F(TickTest, ABlockFallsNineRowsRestsAndLandsAtTheTenthStep) {
    game->StartNewGame();
    NextBlockIsKind1();
    game->Timer();
    ASSERT_EQ(game->GameState, Falling);
    EXPECT_EQ(log.Only({"PaintTemp"}), Lines{"PaintTemp(10,4,3,1,1,3)"});
    EXPECT_EQ(game->CanDrop, kTrue);

    // The block starts in row 10, so after fall n it is in row 10 - n. At the ninth it reaches row
    // 1: the sound plays and CanDrop goes off, but it is still a falling block and not yet part of
    // the board.
    for (int fall = 1; fall <= 9; ++fall) {
        log.Clear();
        game->Timer();
        EXPECT_EQ(game->BlockRow, 10 - fall);
        EXPECT_EQ(log.Only({"MoveTemp"}), Lines{Call("MoveTemp", 10 - fall, 4)});
        EXPECT_EQ(log.Count("Sound(box.wav)"), fall == 9 ? 1 : 0) << "fall " << fall;
        EXPECT_EQ(game->CanDrop, fall == 9 ? kFalse : kTrue);
    }

    log.Clear();
    game->Timer();  // lands, finds nothing, and the next block comes in the same tick
    EXPECT_EQ(log.Only({"SaveTemp", "RemoveTemp", "PaintTemp", "Sound"}),
              (Lines{"SaveTemp(1,4)", "RemoveTemp", "PaintTemp(10,4,3,1,1,3)"}));
    // The four sides now stand in the board's own arrays, where a later block will find the cell
    // taken.
    EXPECT_EQ(game->PipeUp[1][4], 3);
    EXPECT_EQ(game->PipeRight[1][4], 3);
    EXPECT_EQ(game->PipeDown[1][4], 1);
    EXPECT_EQ(game->GameState, Falling);
    EXPECT_EQ(game->BlockRow, 10);
}

TEST_F(TickTest, ABlockLandsAtOnceWhenTheCellBelowTheSpawnIsTaken) {
    game->StartNewGame();
    // Fills the column under the spawn with blocks of down and left pipes, unlike the new block's
    // up and right, so a 3 in PipeUp[10][4] can only come from the new one.
    for (int row = 1; row <= 9; ++row) Put(row, 4, 1, 3, 3, 1);
    NextBlockIsKind1();
    game->Timer();
    EXPECT_EQ(log.Only({"Sound", "Pump", "PaintTemp", "SaveTemp", "RemoveTemp"}),
              (Lines{"Sound(box.wav)", "Pump", "PaintTemp(10,4,3,1,1,3)", "SaveTemp(10,4)", "RemoveTemp"}));
    EXPECT_EQ(game->GameState, CheckLines);  // the runs are looked for at the next tick
    EXPECT_EQ(game->PipeUp[10][4], 3);
}

TEST_F(TickTest, GameOverWhenTheSpawnCellIsTaken) {
    game->StartNewGame();
    Put(10, 4);
    log.Clear();
    const int randomsBefore = static_cast<int>(platform.randoms.size());
    game->Timer();
    EXPECT_EQ(log.Only({"ClearBoxes", "Timer1", "ClearBugLasers", "Pump", "EnableGameOver", "center", "PaintTemp"}),
              (Lines{"ClearBoxes", "Timer1.Enabled=0", "ClearBugLasers", "Pump", "EnableGameOver", "center.Enabled=0"}));
    EXPECT_EQ(game->GameState, Idle);  // a score of 0 enters no list
    EXPECT_EQ(game->PipeUp[10][4], 0);
    // No random number was taken: the spawn cell is checked before a block is drawn.
    EXPECT_EQ(static_cast<int>(platform.randoms.size()), randomsBefore);
}

TEST_F(TickTest, NothingChangesWhileAPanelOrThePauseSignShows) {
    game->StartNewGame();
    game->Timer();  // a falling block
    const int16_t row = game->BlockRow;
    // Well above the high score of 100, so a tick that got as far as its end would raise HighScore
    // and give itself away.
    game->Score = 5000;
    struct Case {
        const char* what;
        bool* visible;
    };
    // Pointers to the flags let one loop show each panel alone, and hide it again before the next,
    // so each is proved to stop the tick by itself.
    for (Case c : {Case{"options", &windows.optionsWindow.visible}, Case{"Message3", &windows.info.visible},
                   Case{"Message2", &windows.rules.visible}, Case{"topTen", &windows.topTenWindow.visible},
                   Case{"pause", &visual.pauseSign.visible}}) {
        *c.visible = true;
        log.Clear();
        const int reseeds = platform.reseeds;
        game->Timer();
        EXPECT_TRUE(log.Lines().empty()) << c.what;
        // An unchanged count means that the tick turned back before it reseeded, ahead of any
        // other work.
        EXPECT_EQ(platform.reseeds, reseeds) << c.what;
        EXPECT_EQ(game->BlockRow, row) << c.what;
        EXPECT_EQ(game->HighScore, 100) << c.what;
        *c.visible = false;
    }
    game->Timer();
    EXPECT_EQ(game->BlockRow, row - 1);
}

TEST_F(TickTest, TheHighScoreCaptionFollowsTheScoreAtTheEndOfATick) {
    game->StartNewGame();
    game->Score = 100;  // equal: nothing
    game->Timer();
    EXPECT_TRUE(log.Only({"hiscore"}).empty());
    // Only a score above the high score moves it, and the caption is then written once in that
    // tick.
    game->Score = 250;
    game->Timer();
    EXPECT_EQ(game->HighScore, 250);
    EXPECT_EQ(log.Only({"hiscore"}), Lines{"hiscore.Caption=250"});
}

TEST_F(TickTest, EveryTickThatPassesTheGuardReseedsChainedOnesIncluded) {
    game->StartNewGame();
    // An idle game has nothing to chain to, so one call gives exactly one reseed.
    game->GameState = Idle;
    game->Timer();
    EXPECT_EQ(platform.reseeds, 1);
    // A landing without runs chains Falling, CheckLines, ClearHits, RemoveEmpty, NewBlock.
    game->GameState = Falling;
    // In row 1 the block has nowhere to fall and lands at once. Column 1 keeps the spawn cell in
    // column 4 free, so the chain ends with a new falling block instead of a game over.
    game->BlockRow = 1;
    game->BlockCol = 1;
    game->BlockUp = game->BlockLeft = 3;
    game->BlockDown = game->BlockRight = 1;
    platform.reseeds = 0;
    game->Timer();
    EXPECT_EQ(platform.reseeds, 5);
    EXPECT_EQ(game->GameState, Falling);
}

TEST_F(TickTest, FourTurnsGiveTheBlockBack) {
    game->BlockRow = 5;
    game->BlockCol = 2;
    game->BlockUp = 3, game->BlockDown = 1, game->BlockLeft = 1, game->BlockRight = 3;  // kind 1
    for (int i = 0; i < 4; ++i) game->RotateTemp();
    // Each turn is clockwise: up and right become right and down, then down and left, then left
    // and up, and the fourth brings up and right back.
    EXPECT_EQ(log.Only({"PaintTemp"}), (Lines{"PaintTemp(5,2,1,3,1,3)", "PaintTemp(5,2,1,3,3,1)",
                                              "PaintTemp(5,2,3,1,3,1)", "PaintTemp(5,2,3,1,1,3)"}));
    game->BlockUp = 1, game->BlockDown = 1, game->BlockLeft = 3, game->BlockRight = 3;  // kind 5
    game->RotateTemp();
    EXPECT_EQ((std::array<int16_t, 4>{game->BlockUp, game->BlockDown, game->BlockLeft, game->BlockRight}),
              (std::array<int16_t, 4>{3, 3, 1, 1}));  // kind 6
}

TEST_F(TickTest, TheElevenKindsComeEquallyOftenAndNeverWithFewerThanTwoPipes) {
    // Four sides with or without a pipe make 16 patterns; without the empty one and the four with
    // a single pipe, 11 remain. The key is the pattern itself, so the test needs no numbering of
    // kinds.
    std::map<std::array<int16_t, 4>, int> counts;
    constexpr int spawns = 44000;
    for (int i = 0; i < spawns; ++i) {
        // Forces a new spawn each time without letting the block fall. Nothing ever lands, so the
        // spawn cell stays free for all 44000 rounds.
        game->GameState = NewBlock;
        game->Timer();
        log.Clear();
        const std::array<int16_t, 4> block{game->BlockUp, game->BlockDown, game->BlockLeft, game->BlockRight};
        int pipes = 0;
        for (int16_t s : block) {
            ASSERT_TRUE(s == 1 || s == 3);
            pipes += s == 3;
        }
        ASSERT_GE(pipes, 2);
        ++counts[block];
    }
    ASSERT_EQ(counts.size(), 11u);
    double chiSquare = 0;
    const double expected = spawns / 11.0;
    // Each kind is expected 4000 times. One that came 4100 times would add 100 * 100 / 4000 = 2.5
    // to the sum.
    for (const auto& [block, n] : counts) chiSquare += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chiSquare, 29.59);  // 10 degrees of freedom, p = 0.001
}

}  // namespace

}  // namespace zk
