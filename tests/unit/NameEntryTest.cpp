/*
 * Drives the entry of a three-character name into the top-ten list, key by key, against fake
 * windows that record what the game sets. The fixture saves a score below two higher ones, which
 * leaves one row waiting for its name. InputName then shows the list with prompt and cursor, and
 * KeyPressed feeds the characters. The entry ends at the third character, at ReturnPressed or at
 * GiveUpNameEntry, and the state goes back to Idle. State, stored name and the look of the row are
 * checked apart, because ShowTopTen can take the look away while the entry goes on.
 */
#include <gtest/gtest.h>

#include "tests/fakes/GameFixture.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

// A game that scored 500 has entered the fresh list at row 0 and waits for its name.
class NameEntryTest : public GameFixture {
protected:
    FakeTopTen& topTen = windows.topTenWindow;

    void SetUp() override {
        GameFixture::SetUp();
        Start();
        // 500 ranks below 1000 and 900, so SaveScore picks index 2. Row(), At() and the TopName[2]
        // checks are tied to that index and must follow if these scores change.
        game->TopScore[0] = 1000;
        game->TopScore[1] = 900;
        game->Score = 500;
        game->Level = 4;
        game->GameStartLevel = 2;
        game->GameState = Idle;
        game->SaveScore();
        // A fatal failure in SetUp keeps the test body from running, so no test types into a wrong
        // row.
        ASSERT_EQ(game->EditRow, 2);
    }
    void Type(const std::string& keys) {
        // The step through unsigned char keeps codes above 127 positive: \xE9 arrives as 233,
        // where a signed char would give -23.
        for (unsigned char c : keys) game->KeyPressed(static_cast<int16_t>(c));
    }
    FakeLabel& Row() { return topTen.names[2]; }
    // Twips of the row label's left edge plus n characters.
    double At(int n) const { return topTen.names[2].left + n * 12.0 * 15; }
};

}  // namespace

TEST_F(NameEntryTest, InputNameShowsTheListAndGivesTheRowTheEntryLook) {
    Type("xy");  // typed while GAME OVER still showed: dropped
    // The callback runs inside InputName. The pump count of 1 further down proves that it ran;
    // without that count a missing pump would let this check pass unnoticed.
    platform.onPump = [&] { EXPECT_FALSE(topTen.big.visible) << "the big cursor shows after the pump"; };
    game->InputName();
    EXPECT_TRUE(topTen.visible);
    EXPECT_EQ(game->TopName[2], "");
    EXPECT_EQ(Row().caption, "");
    EXPECT_EQ(Row().backStyle, 1);
    EXPECT_EQ(Row().borderStyle, 1);
    EXPECT_EQ(Row().foreColor, topTen.prompt.foreColor);
    EXPECT_TRUE(topTen.prompt.visible);
    EXPECT_TRUE(visual.cursorTimer.enabled);
    EXPECT_EQ(log.Count("Pump"), 1);

    // A block over the whole 22-pixel row and a bar over its lowest quarter, 12 pixels wide.
    const FakeBox& big = topTen.big;
    const FakeBox& small = topTen.small;
    EXPECT_TRUE(big.visible);
    EXPECT_FALSE(small.visible);
    EXPECT_EQ((std::array{big.left, big.top, big.width, big.height}),
              (std::array<double, 4>{5 * 15, (57 + 54) * 15, 180, 330}));
    // The bar starts 16.5 pixels down the row and is 5.5 pixels high (82.5 twips at 15 to the
    // pixel). 16.5 + 5.5 = 22, so its lower edge is level with that of the block.
    EXPECT_EQ((std::array{small.left, small.top, small.width, small.height}),
              (std::array<double, 4>{5 * 15, (57 + 54 + 16.5) * 15, 180, 82.5}));

    // The blink swaps the two boxes once a tick.
    game->CursorTimer();
    EXPECT_FALSE(big.visible);
    EXPECT_TRUE(small.visible);
    game->CursorTimer();
    EXPECT_TRUE(big.visible);
    EXPECT_FALSE(small.visible);
}

TEST_F(NameEntryTest, TheThirdCharacterEndsTheEntryInThePlainLook) {
    game->InputName();
    Type("a");
    // Both boxes move with the character, the hidden one too, so whichever the blink shows next
    // stands in the right place.
    EXPECT_EQ(topTen.big.left, At(1));
    EXPECT_EQ(topTen.small.left, At(1));
    Type("b");
    EXPECT_EQ(game->GameState, NameEntry);
    // Cleared here so that the log holds just what the third key causes: a single caption write,
    // with no second one when the look is taken off.
    log.Clear();
    Type("c");
    EXPECT_EQ(game->TopName[2], "abc");
    EXPECT_EQ(Row().caption, "abc");
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_FALSE(topTen.prompt.visible);
    EXPECT_FALSE(topTen.big.visible);
    EXPECT_FALSE(topTen.small.visible);
    EXPECT_FALSE(visual.cursorTimer.enabled);
    EXPECT_EQ(Row().backStyle, 0);
    EXPECT_EQ(Row().borderStyle, 0);
    EXPECT_EQ(Row().foreColor, topTen.prompt.backColor);
    EXPECT_EQ(log.Only({"topName2"}), Lines{"topName2.Caption=abc"});
    EXPECT_TRUE(topTen.visible) << "the list stays on screen";
}

TEST_F(NameEntryTest, BackspaceEmptiesTheWholeNameAndEnterAddsNothing) {
    game->InputName();
    Type("Q7");
    EXPECT_EQ(topTen.small.left, At(2));
    Type("\b");
    EXPECT_EQ(game->TopName[2], "");
    EXPECT_EQ(Row().caption, "");
    EXPECT_EQ(topTen.big.left, At(0));
    EXPECT_EQ(topTen.small.left, At(0));
    // As a key, \r changes neither the name nor the state. Ending an entry early takes
    // ReturnPressed.
    Type("W\r");
    EXPECT_EQ(game->TopName[2], "W");
    EXPECT_EQ(topTen.small.left, At(1));
    EXPECT_EQ(game->GameState, NameEntry);
    EXPECT_TRUE(topTen.prompt.visible);
}

TEST_F(NameEntryTest, EveryEightBitCodeCountsAsOneTwelvePixelStep) {
    // The string with the zero byte needs its length of 3 spelled out, or it would end before its
    // first character.
    for (const std::string& name : std::initializer_list<std::string>{
             "   ", "WWW", "iii", "\xE9\xC5\xFF", std::string("\0\x1b\t", 3), "\"\n,"}) {
        // The third character of the pass before left the state at Idle, so the entry is opened
        // again by hand. InputName must also drop the old name, or the first cursor check would
        // not find column 0.
        game->GameState = NameEntry;
        game->InputName();
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(topTen.small.left, At(n)) << n;
            EXPECT_EQ(topTen.big.left, At(n)) << n;
            Type(name.substr(n, 1));
        }
        EXPECT_EQ(game->TopName[2], name);
        EXPECT_EQ(game->GameState, Idle);
    }
}

TEST_F(NameEntryTest, AnEntryLeftByShowTopTenGoesOnWithoutLookUntilTheThirdCharacter) {
    game->InputName();
    Type("m");
    game->ShowTopTen();
    EXPECT_FALSE(topTen.prompt.visible);
    EXPECT_EQ(game->GameState, NameEntry);
    Type("n");
    // Typing stores the character but does not bring the cursor back once the list was shown
    // without it.
    EXPECT_FALSE(topTen.big.visible);
    Type("o");
    EXPECT_EQ(game->TopName[2], "mno");
    EXPECT_EQ(game->GameState, Idle);
}

TEST_F(NameEntryTest, AGameOutsideTheListShowsItWithoutPromptOrCursor) {
    game->GameState = Idle;
    game->InputName();
    EXPECT_TRUE(topTen.visible);
    EXPECT_FALSE(topTen.prompt.visible);
    EXPECT_FALSE(topTen.big.visible);
    EXPECT_FALSE(topTen.small.visible);
    EXPECT_FALSE(visual.cursorTimer.enabled);
    EXPECT_EQ(game->TopName[2], "");
    EXPECT_EQ(log.Count("Pump"), 0);
}

TEST_F(NameEntryTest, EnterOnTheMainWindowEndsTheEntryWithTheNameSoFar) {
    game->InputName();
    Type("ab");
    game->ReturnPressed();
    EXPECT_EQ(game->TopName[2], "ab");
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_FALSE(topTen.prompt.visible);
    EXPECT_FALSE(topTen.big.visible || topTen.small.visible);
    EXPECT_EQ(Row().borderStyle, 0);
    EXPECT_TRUE(topTen.visible);
}

TEST_F(NameEntryTest, AnEntryGivenUpBeforeItsListShowedLeavesTheRowEmptyAndFreesTheHotKeys) {
    // InputName has not run yet, so there is no prompt or cursor to take down, just the waiting
    // state to end.
    game->GiveUpNameEntry();
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_EQ(game->TopName[2], "");
    log.Clear();
    Type("h");  // a hot key again, not a letter of the name
    EXPECT_EQ(log.Only({"HelpClicked"}), Lines{"HelpClicked"});
    EXPECT_EQ(game->TopName[2], "");

    game->GameState = Falling;  // only a waiting entry is given up
    game->GiveUpNameEntry();
    EXPECT_EQ(game->GameState, Falling);
}

}  // namespace zk
