// The player's commands on the falling block, and the pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/fakes/BoardText.h"
#include "tests/fakes/RunningGame.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

// The tests build a position, run one or more commands and compare the calls that reached the
// fakes. Rows count up from 1 at the bottom and columns run from 1 to 7, so a falling block's row
// number goes down. Whatever the set-up logs would be taken for the command's own calls, so clear
// the log after the set-up or filter it with Only.
class CommandsTest : public RunningGame {
protected:
    // A board with a block falling at (row, col), not yet at rest.
    void Falls(const std::string& picture, int row, int col, const char* block = "U--R") {
        board::Set(*game, picture);
        board::SetBlock(*game, row, col, block);
        game->CanDrop = kTrue;
    }
    // Sign and flag are set one by one here. A command that ends the pause then shows in the log
    // as pause.Visible=0.
    void Pause() {
        visual.pauseSign.visible = true;
        game->Paused(true);
    }
    // The order up, down, left, right is that of the letters in a picture, so the result can be
    // compared with board::ParseCell as it is.
    board::Cell Block() const { return {game->BlockUp, game->BlockDown, game->BlockLeft, game->BlockRight}; }
};

struct Command {
    const char* name;
    std::function<void(logic&)> run;
};

// Tests pick entries by position: 0 to 3 are the turn, the two side steps and Down, while 3 and 4
// are the two down commands. Add new entries at the end, or those tests run the wrong commands.
const Command kCommands[] = {
    {"RotateKeyPressed", [](logic& g) { g.RotateKeyPressed(); }},
    {"LeftKeyPressed", [](logic& g) { g.LeftKeyPressed(); }},
    {"RightKeyPressed", [](logic& g) { g.RightKeyPressed(); }},
    {"DownKeyPressed", [](logic& g) { g.DownKeyPressed(); }},
    {"DownMousePressed", [](logic& g) { g.DownMousePressed(); }},
    {"MouseToCol(1)", [](logic& g) { g.MouseToCol(1); }},
};

TEST_F(CommandsTest, NoCommandActsUnlessABlockIsFalling) {
    for (int16_t state : {NewBlock, CheckLines, ClearHits, RemoveEmpty, Idle, NameEntry}) {
        for (bool paused : {false, true}) {
            for (const Command& c : kCommands) {
                SCOPED_TRACE(std::string(c.name) + " in state " + std::to_string(state) + (paused ? ", paused" : ""));
                Falls(".... .... .... .... .... .... ....", 6, 4);
                // Set after Falls, so that board, block and CanDrop would all allow a move. In the
                // unpaused rounds only the state can hold the command back.
                game->GameState = state;
                // The pause of the round before would otherwise carry over into an unpaused one.
                visual.pauseSign.visible = false;
                game->Paused(false);
                if (paused) Pause();
                log.Clear();
                c.run(*game);
                EXPECT_TRUE(log.Lines().empty());
                EXPECT_EQ(game->GameState, state);
                EXPECT_EQ((std::array<int16_t, 2>{game->BlockRow, game->BlockCol}), (std::array<int16_t, 2>{6, 4}));
                EXPECT_EQ(Block(), board::ParseCell("U--R"));
                // A pause begun with no block falling outlasts every command.
                EXPECT_EQ(game->Paused(), paused ? kTrue : kFalse);
            }
        }
    }
}

// The key press is used up by ending the pause: the block keeps its place and its shape, and the
// player has to press again to move it.
TEST_F(CommandsTest, WhilePausedTheTurnTheStepsAndDownOnlyEndThePause) {
    for (const Command& c : {kCommands[0], kCommands[1], kCommands[2], kCommands[3]}) {
        SCOPED_TRACE(c.name);
        Falls(".... .... .... .... .... .... ....", 6, 4);
        Pause();
        log.Clear();
        c.run(*game);
        EXPECT_EQ(log.Lines(), Lines{"pause.Visible=0"});
        EXPECT_EQ(game->Paused(), kFalse);
        EXPECT_EQ((std::array<int16_t, 2>{game->BlockRow, game->BlockCol}), (std::array<int16_t, 2>{6, 4}));
        EXPECT_EQ(Block(), board::ParseCell("U--R"));
    }
    // The next Up turns the block.
    game->RotateKeyPressed();
    // The last round ended its pause with Down, so the block still falls at (6,4). The turn is
    // clockwise: up becomes right and right becomes down, which makes -D-R out of U--R.
    EXPECT_EQ(Block(), board::ParseCell("-D-R"));
}

// Column 1 is free, so only the pause can stop the steering. With CanDrop cleared, Down does not
// even end the pause, unlike in the test above.
TEST_F(CommandsTest, WhilePausedSteeringAndDownAtRestDoNothing) {
    Falls(".... .... .... .... .... .... ....", 6, 4);
    Pause();
    game->MouseToCol(1);
    game->CanDrop = kFalse;
    game->DownKeyPressed();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(game->BlockCol, 4);
    EXPECT_EQ(game->Paused(), kTrue);
}

// The stacks in columns 2 and 6 reach row 2, the block's own row. A left step from 3 would enter 2
// and a right step from 5 would enter 6, so both are refused. A refused step makes no call at all,
// not even a MoveTemp to the old place.
TEST_F(CommandsTest, SideStepsStopAtTheWallsAndBesideBlocks) {
    const struct {
        const char* what;
        int col;
        bool left;
        int colAfter;
    } table[] = {
        {"left into a free cell", 4, true, 3},   {"right into a free cell", 4, false, 5},
        {"left at the wall", 1, true, 1},        {"right at the wall", 7, false, 7},
        {"left beside a block", 3, true, 3},     {"right beside a block", 5, false, 5},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        Falls(R"(.... U--R .... .... .... U--R ....
                 .... -DL- .... .... .... -DL- ....)",
              2, row.col);
        log.Clear();
        row.left ? game->LeftKeyPressed() : game->RightKeyPressed();
        EXPECT_EQ(game->BlockCol, row.colAfter);
        EXPECT_EQ(log.Lines(), row.colAfter == row.col ? Lines{} : Lines{Call("MoveTemp", 2, row.colAfter)});
    }
}

TEST_F(CommandsTest, ATurnOrAStepActsWhileAPanelHoldsTheTicks) {
    Falls(".... .... .... .... .... .... ....", 6, 4);
    windows.topTenWindow.visible = true;
    game->RotateKeyPressed();
    game->LeftKeyPressed();
    EXPECT_EQ(log.Only({"PaintTemp", "MoveTemp"}), (Lines{"PaintTemp(6,4,1,3,1,3)", "MoveTemp(6,3)"}));
}

// From row 4 the presses lead to rows 3, 2 and 1, and each switches the timer off and on again.
// The third reaches the floor, plays the sound and clears CanDrop, which is what makes the fourth
// press do nothing.
TEST_F(CommandsTest, DownMovesOneRowAPressUntilTheBlockFirstRests) {
    Falls(".... .... .... .... .... .... ....", 4, 2);
    const Lines expected[] = {
        {"MoveTemp(3,2)", "Timer1.Enabled=0", "Timer1.Enabled=1"},
        {"MoveTemp(2,2)", "Timer1.Enabled=0", "Timer1.Enabled=1"},
        {"MoveTemp(1,2)", "Sound(box.wav)", "Timer1.Enabled=0", "Timer1.Enabled=1"},
        {},  // at rest: Down does nothing any more, and the timer is not restarted
    };
    for (const Lines& press : expected) {
        log.Clear();
        game->DownKeyPressed();
        EXPECT_EQ(log.Only({"MoveTemp", "SaveTemp", "Sound", "Timer1"}), press);
    }
    EXPECT_EQ(game->CanDrop, kFalse);
    // At rest is not yet landed: no SaveTemp was logged, and the block is still the falling one.
    EXPECT_EQ(game->GameState, Falling);
}

// Resting at (2,4) clears CanDrop, and the side step to (2,5) does not set it again. Only the
// ticks can now bring the block down: one moves it to (1,5), and the next saves it there.
TEST_F(CommandsTest, AfterTheFirstRestTheDownCommandsAreDeadEvenWhenTheBlockFallsOn) {
    Falls(".... .... .... U--R .... .... ....", 3, 4);
    game->Timer();  // falls to row 2 and rests on the stack
    ASSERT_EQ(game->CanDrop, kFalse);
    game->RightKeyPressed();  // over an empty column: it will fall on
    log.Clear();
    game->DownKeyPressed();
    game->DownMousePressed();
    EXPECT_TRUE(log.Lines().empty());
    game->Timer();
    EXPECT_EQ(log.Only({"MoveTemp", "Sound"}), (Lines{"MoveTemp(1,5)", "Sound(box.wav)"}));
    log.Clear();
    game->Timer();
    EXPECT_EQ(log.Only({"SaveTemp"}), Lines{"SaveTemp(1,5)"});
}

// Column 5 is two high, so the block at (3,5) has a taken cell below it, yet the side step leaves
// CanDrop set. Down therefore still acts, and as it cannot move the block it saves it within the
// same call.
TEST_F(CommandsTest, ABlockSteppedOntoAStackLandsAtOnceOnDownWithoutASound) {
    for (const Command& c : {kCommands[3], kCommands[4]}) {
        SCOPED_TRACE(c.name);
        Falls(R"(.... .... .... .... U--R .... ....
                 .... .... .... .... -DL- .... ....)",
              3, 4);
        game->RightKeyPressed();
        ASSERT_EQ(game->CanDrop, kTrue);
        log.Clear();
        c.run(*game);
        EXPECT_EQ(log.Only({"MoveTemp", "SaveTemp", "RemoveTemp", "Sound", "Timer1"}),
                  (Lines{"SaveTemp(3,5)", "RemoveTemp", "Timer1.Enabled=0", "Timer1.Enabled=1"}));
        EXPECT_EQ(board::At(*game, 3, 5), board::ParseCell("U--R"));
    }
}

// On the stack of three, row 4 is the lowest free row; row 3 below is taken, so the block is saved
// without a MoveTemp or a sound, and CanDrop stays set. In the empty column only the last row,
// from 2 to 1, shows as a step, and the block then rests unsaved.
TEST_F(CommandsTest, TheDropLandsOnAStackOrRestsOnTheFloor) {
    const struct {
        const char* what;
        const char* picture;
        Lines calls;
        int16_t canDrop;
    } table[] = {
        {"over a stack of three: it lands at once in row 4",
         R"(.... U--R .... .... .... .... ....
            .... -DL- .... .... .... .... ....
            .... U--R .... .... .... .... ....)",
         {"SaveTemp(4,2)", "RemoveTemp", "Timer1.Enabled=0", "Timer1.Enabled=1"}, kTrue},
        {"in an empty column: it falls from row 2 and rests on the floor",
         ".... .... .... .... .... .... ....",
         {"MoveTemp(1,2)", "Sound(box.wav)", "Timer1.Enabled=0", "Timer1.Enabled=1"}, kFalse},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        Falls(row.picture, 8, 2);
        log.Clear();
        game->DownMousePressed();
        EXPECT_EQ(log.Only({"MoveTemp", "SaveTemp", "RemoveTemp", "Sound", "Timer1"}), row.calls);
        EXPECT_EQ(game->CanDrop, row.canDrop);
    }
    // Resting on the floor it can still be moved for one tick.
    game->RightKeyPressed();
    EXPECT_EQ(game->BlockCol, 3);
}

// The stack is three high, so the row goes from 8 to 4 although the game is paused, while no
// MoveTemp tells the picture. The first tick after the pause finds row 3 taken and saves the block
// at (4,2).
TEST_F(CommandsTest, TheDropDuringAPauseMovesOnlyTheRowUntilThePauseEnds) {
    Falls(R"(.... U--R .... .... .... .... ....
             .... -DL- .... .... .... .... ....
             .... U--R .... .... .... .... ....)",
          8, 2);
    Pause();
    game->DownMousePressed();
    EXPECT_EQ(game->BlockRow, 4);
    EXPECT_EQ(log.Lines(), (Lines{"Timer1.Enabled=0", "Timer1.Enabled=1"}));  // the picture stays
    EXPECT_EQ(game->Paused(), kTrue);

    game->ReturnPressed();
    log.Clear();
    game->Timer();
    EXPECT_EQ(log.Only({"MoveTemp", "SaveTemp"}), Lines{"SaveTemp(4,2)"});
}

// Only cells in the block's own row can stop it: from 4 towards 7 with a block in 6 it ends at 5.
// One MoveTemp is made for the column reached, however far that is. With a block in 5 it stays at
// 4, and MoveTemp(1,4) is still logged.
TEST_F(CommandsTest, SteeringGoesAsFarAsTheBlocksRowIsFree) {
    const struct {
        const char* what;
        const char* picture;
        int row, from;
        int16_t to;
        int reached;
    } table[] = {
        {"all the way", ".... .... .... .... .... .... ....", 1, 4, 7, 7},
        {"stops beside a block", ".... .... .... .... .... U--R ....", 1, 4, 7, 5},
        {"a block right beside: it stays, and is still placed", ".... .... .... .... U--R .... ....", 1, 4, 7, 4},
        {"to the left, stops beside a block", ".... U--R .... .... .... .... ....", 1, 6, 1, 3},
        {"blocks below its row do not stop it", "U--R -DL- U--R .... U--R -DL- U--R", 2, 4, 1, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        Falls(row.picture, row.row, row.from);
        game->CanDrop = kFalse;  // steering does not care
        log.Clear();
        game->MouseToCol(row.to);
        EXPECT_EQ(game->BlockCol, row.reached);
        EXPECT_EQ(log.Lines(), Lines{Call("MoveTemp", row.row, row.reached)});
    }
}

// 0, -1 and 8 lie outside columns 1 to 7, and 4 is where the block already is. These make no call
// at all, whereas a blocked move towards another column still places the block.
TEST_F(CommandsTest, SteeringIgnoresColumnsOffTheBoardAndItsOwnColumn) {
    for (int16_t to : {0, -1, 8, 4}) {
        Falls(".... .... .... .... .... .... ....", 5, 4);
        log.Clear();
        game->MouseToCol(to);
        EXPECT_TRUE(log.Lines().empty()) << to;
        EXPECT_EQ(game->BlockCol, 4);
    }
}

// No tick has come since the start, so p pauses the game in state NewBlock. The commands and one
// tick must leave sign, flag and state as they are. After either way of ending the pause, the next
// tick brings the block.
TEST_F(CommandsTest, APauseBegunWithNoBlockFallingEndsOnlyByEnterOrTheProperty) {
    const struct {
        const char* what;
        std::function<void()> end;
    } ways[] = {
        {"Enter", [&] { game->ReturnPressed(); }},
        // The PAUSE picture, the menu commands and the background hide the sign, then clear the flag.
        {"the property", [&] {
             visual.pause().SetVisible(false);
             game->Paused(false);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        game->StartNewGame();  // the first interval: no block yet
        game->KeyPressed('p');
        ASSERT_EQ(game->Paused(), kTrue);
        for (const Command& c : kCommands) c.run(*game);
        game->Timer();
        EXPECT_TRUE(visual.pauseSign.visible);
        EXPECT_EQ(game->Paused(), kTrue);
        EXPECT_EQ(game->GameState, NewBlock);

        way.end();
        EXPECT_FALSE(visual.pauseSign.visible);
        EXPECT_EQ(game->Paused(), kFalse);
        game->Timer();
        EXPECT_EQ(game->GameState, Falling);  // the game goes on
    }
}

}  // namespace

}  // namespace zk
