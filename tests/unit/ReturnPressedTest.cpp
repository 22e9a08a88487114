// The Enter key on the main window: it ends the first thing it finds open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fakes/RunningGame.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

class ReturnPressedTest : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        game->Timer();  // a block falls
        log.Clear();
    }
    FakeTopTen& topTen = windows.topTenWindow;
};

TEST_F(ReturnPressedTest, EachEnterClosesOnlyTheFirstOpenThingInOrder) {
    topTen.visible = true;
    topTen.prompt.visible = true;  // left over from an entry: without NameEntry it means nothing
    windows.info.visible = true;
    windows.rules.visible = true;
    windows.optionsWindow.visible = true;
    visual.pauseSign.visible = true;
    game->Paused(true);
    visual.gameOverSign.visible = true;

    const Lines expected[] = {
        {"topTen.Hide"},
        {"Message3.Hide"},
        {"Message2.Hide"},
        {"pause.Visible=0"},
        {"DisableGameOver"},  // then the list opens at once
    };
    for (const Lines& first : expected) {
        log.Clear();
        game->ReturnPressed();
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(Lines{log.Lines().front()}, first);
    }
    EXPECT_EQ(game->Paused(), kFalse);
    EXPECT_FALSE(visual.gameOverSign.visible);
    EXPECT_TRUE(topTen.visible);
    EXPECT_EQ(game->GameState, Falling);

    // The list that opened closes with the next Enter; the options panel never does.
    game->ReturnPressed();
    EXPECT_FALSE(topTen.visible);
    log.Clear();
    game->ReturnPressed();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(windows.optionsWindow.visible);
}

TEST_F(ReturnPressedTest, EnterDuringNameEntryEndsItAndKeepsTheListShown) {
    game->GameState = NameEntry;
    topTen.visible = true;
    topTen.prompt.visible = true;
    visual.pauseSign.visible = true;
    game->ReturnPressed();
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_TRUE(topTen.visible);
    EXPECT_TRUE(visual.pauseSign.visible);
    EXPECT_TRUE(log.Only({"topTen", "pause", "Message"}).empty());
}

TEST_F(ReturnPressedTest, WithNothingOpenEnterDoesNothing) {
    for (int16_t state : {Falling, Idle, NameEntry}) {  // NameEntry without its prompt is no entry
        game->GameState = state;
        log.Clear();
        game->ReturnPressed();
        EXPECT_TRUE(log.Lines().empty()) << state;
        EXPECT_EQ(game->GameState, state);
    }
}

}  // namespace

}  // namespace zk
