// The hot keys of the seven languages and the pause key. The controller takes the
// command keys from the letters the menu captions mark; the table here is the game's own.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/fakes/RunningGame.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

class HotKeysTest : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        game->Timer();  // a block falls
        log.Clear();
    }
    void TearDown() override {
        Startup::Language = "E";
        RunningGame::TearDown();
    }
    void Unpause() {
        visual.pauseSign.visible = false;
        game->Paused(false);
    }
    // What one key does, as the calls it makes on the main window.
    Lines Press(const std::string& language, int16_t key) {
        Startup::Language = language;
        Unpause();
        log.Clear();
        game->KeyPressed(key);
        return log.Lines();
    }
};

// Pause, Start, Options, Info, Scores, Exit, Help; a blank where a language has no key.
const struct {
    const char* language;
    const char* letters;
} kTable[] = {
    {"E", "PSOICEH"}, {"W", "PSVITAH"}, {"C", "HBVUTLJ"}, {"G", "PSOIEBH"},
    {"F", "PCOISQA"}, {"S", "PCOIUSA"}, {"I", "PIONUE "},
};
const char* const kActions[] = {"pause.Visible=1", "StartClick",   "OptionsMouseDown", "InfoClick",
                                "ScoresClicked",   "ExitClicked",  "HelpClicked"};

TEST_F(HotKeysTest, EveryLetterOfTheTableInBothCasesAndNoOtherCharacter) {
    for (const auto& row : kTable) {
        for (int key = -1; key <= 256; ++key) {
            Lines expected;
            for (int column = 0; column < 7; ++column) {
                const char letter = row.letters[column];
                if (letter != ' ' && (key == letter || key == std::tolower(letter))) expected = {kActions[column]};
            }
            EXPECT_EQ(Press(row.language, static_cast<int16_t>(key)), expected)
                << "language " << row.language << ", key " << key;
            EXPECT_EQ(game->Paused(), expected == Lines{kActions[0]} ? kTrue : kFalse);
        }
    }
}

TEST_F(HotKeysTest, TheSameLetterMeansDifferentThingsInDifferentLanguages) {
    const struct {
        const char* language;
        char key;
        const char* action;
    } table[] = {
        {"C", 'h', "pause.Visible=1"}, {"E", 'h', "HelpClicked"}, {"W", 'h', "HelpClicked"},
        {"G", 'h', "HelpClicked"},     {"F", 'a', "HelpClicked"}, {"S", 'a', "HelpClicked"},
        {"W", 'a', "ExitClicked"},     {"E", 'e', "ExitClicked"}, {"E", 'E', "ExitClicked"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(Press(row.language, row.key), Lines{row.action}) << row.language << " " << row.key;
    }
    for (char key : std::string("?hH")) EXPECT_TRUE(Press("I", key).empty()) << "Italian has no Help key";
}

TEST_F(HotKeysTest, AnUnknownLanguageLetterLeavesEveryKeyDead) {
    for (const char* language : {"e", "X", "", "EN"}) {
        for (int key = 0; key <= 255; ++key) {
            EXPECT_TRUE(Press(language, static_cast<int16_t>(key)).empty()) << "'" << language << "' key " << key;
        }
    }
}

TEST_F(HotKeysTest, ThePauseKeyDoesNotToggleAndNeedsARunningGame) {
    EXPECT_EQ(Press("E", 'p'), Lines{"pause.Visible=1"});
    log.Clear();
    game->KeyPressed('P');  // again, during the pause
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(game->Paused(), kTrue);

    // Between a landing and the next spawn the game pauses all the same.
    game->GameState = CheckLines;
    EXPECT_EQ(Press("E", 'p'), Lines{"pause.Visible=1"});

    // Before the first game and after the game over the tick is off: nothing.
    visual.timer1.enabled = false;
    EXPECT_TRUE(Press("E", 'p').empty());
    EXPECT_EQ(game->Paused(), kFalse);
}

TEST_F(HotKeysTest, DuringNameEntryNoLetterIsAHotKey) {
    for (const auto& row : kTable) {
        for (const char* l = row.letters; *l != '\0'; ++l) {
            for (char key : {*l, static_cast<char>(std::tolower(*l))}) {
                // A fresh name each time: the third character would end the entry.
                game->GameState = NameEntry;
                game->TopName[game->EditRow].clear();
                Press(row.language, key);
                EXPECT_TRUE(log.Only({"pause", "StartClick", "OptionsMouseDown", "InfoClick", "ScoresClicked",
                                      "ExitClicked", "HelpClicked"})
                                .empty())
                    << row.language << " " << key;
                EXPECT_EQ(game->Paused(), kFalse);
            }
        }
    }
}

}  // namespace

}  // namespace zk
