// The options panel on a controller: InitControls, every handler, the languages, the
// start-level bar and the Return button.
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/gui/PanelFixtures.h"
#include "texts/Languages.h"
#include "view/panels/ClickImage.h"
#include "view/panels/OptionsForm.h"

namespace zk {

namespace {

// A language's option button.
std::string ButtonOf(const texts::Language& language) { return std::string("button") + language.letter; }

// Each test gets its own main window and a shown options panel wired to the started game, so what
// one test clicks or sets in the panel cannot reach the next. Tests act on the real controls and
// then read the result from the game, Startup::Language or the log.
class OptionsPanel : public GameFixture {
protected:
    std::unique_ptr<FakeMain> main;
    std::unique_ptr<OptionsForm> panel;

    void SetUp() override {
        GameFixture::SetUp();
        Start();
        main = std::make_unique<FakeMain>(log);
        panel = std::make_unique<OptionsForm>(main.get(), platform);
        panel->SetLogic(*game);
        panel->show();
        // Building and showing the panel may log calls of its own. Clearing last lets the tests
        // count from zero.
        log.Clear();
    }
    void TearDown() override {
        // The panel was built with a pointer to the main window, so it is destroyed first and
        // never outlives what it points to.
        panel.reset();
        main.reset();
        GameFixture::TearDown();
    }

    QRadioButton* Button(const char* name) { return Find<QRadioButton>(*panel, name); }
    bool Checked(const char* name) { return Button(name)->isChecked(); }
    QString Caption(const char* name) { return CaptionOf(Find(*panel, name)); }
    QScrollBar* Bar() { return Find<QScrollBar>(*panel, "StartLevel"); }
    // The language buttons that are selected.
    std::vector<std::string> LanguagesChecked() {
        // Button names are collected in the order of the language table. Comparing the result with
        // a one-element vector proves both that the wanted button is on and that the other six are
        // off.
        std::vector<std::string> on;
        for (const texts::Language& language : texts::Languages()) {
            if (Checked(ButtonOf(language).c_str())) on.push_back(ButtonOf(language));
        }
        return on;
    }
    // How often every captioned window was re-captioned, checked to be the same for all.
    int Recaptions() {
        // The options panel's own count is the yardstick for the other four windows. A window that
        // differs is reported by name, and the count is still returned so that the caller can
        // check the number itself.
        const int n = log.Count("options.SetTexts");
        for (const char* w : {"visual.SetTexts", "Message2.SetTexts", "Message3.SetTexts", "topTen.SetTexts"}) {
            EXPECT_EQ(log.Count(w), n) << w;
        }
        return n;
    }
};

// One row of the table below: the values put into the game, the four buttons that should then be
// selected, and the values the game should hold afterwards.
struct InitCase {
    const char* what;
    int16_t sound, control, style;
    const char* language;
    const char *soundButton, *controlButton, *styleButton, *languageButton;
    int16_t soundAfter, controlAfter, styleAfter, wellPointer;
};

TEST_F(OptionsPanel, InitControlsShowsTheValuesAndActsAsTheirClicks) {
    // Zero selects the first choice and any other number the second, which is then stored as 1. So
    // control 7 selects Mouse and reads back as 1, and style -1 selects Wood and reads back as 1.
    const InitCase cases[] = {
        {"defaults", 1, 0, 0, "E", "soundOn", "KeyBoard", "Iron", "buttonE", 1, 0, 0, 0},
        {"all off", 0, 0, 0, "G", "soundOff", "KeyBoard", "Iron", "buttonG", 0, 0, 0, 0},
        {"sound 5, control 7, style 3 become 1", 5, 7, 3, "W", "soundOn", "Mouse", "Wood", "buttonW", 1, 1, 1, 99},
        {"negative values are not 0 either", -1, -1, -1, "C", "soundOn", "Mouse", "Wood", "buttonC", 1, 1, 1, 99},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.what);
        game->Sound(c.sound);
        game->Control(c.control);
        game->BlockType(c.style);
        Startup::Language = c.language;
        // Cleared in each round, so that the single re-init and single re-captioning expected
        // below belong to this InitControls alone. The second row finds Iron already selected by
        // the first and must still log its click.
        log.Clear();
        panel->InitControls();
        EXPECT_TRUE(Checked(c.soundButton));
        EXPECT_TRUE(Checked(c.controlButton));
        EXPECT_TRUE(Checked(c.styleButton));
        EXPECT_EQ(LanguagesChecked(), std::vector<std::string>{c.languageButton});
        EXPECT_EQ(game->Sound(), c.soundAfter);
        // This stays ahead of the pointer check, because reading Control is what sets the well's
        // pointer: 0 for control 0 and 99 for control 1.
        EXPECT_EQ(game->Control(), c.controlAfter);
        EXPECT_EQ(game->BlockType(), c.styleAfter);
        EXPECT_EQ(visual.well.pointer, c.wellPointer);  // set by the read of Control
        EXPECT_EQ(log.Count("ReInitSmallLasers"), 1);  // the style button's click
        EXPECT_EQ(Recaptions(), 1);                     // the language button's click
        EXPECT_EQ(Startup::Language, c.language);
    }
}

// Clicked in the middle of their rectangles, right of their short captions.
TEST_F(OptionsPanel, EachOptionButtonSetsItsValueWhenClicked) {
    using Value = int16_t (*)(logic&);
    // The getters share their names with setters, so a small lambda picks the reading overload.
    // Capturing nothing, it converts to the plain function pointer the table stores.
    const Value sound = [](logic& g) { return g.Sound(); };
    const Value control = [](logic& g) { return g.Control(); };
    const Value style = [](logic& g) { return g.BlockType(); };
    // The clicks on one setting alternate, so a click that did nothing would leave the previous
    // value and fail. Wood, Iron, Wood must read 1, 0, 1.
    const std::tuple<const char*, Value, int16_t> clicks[] = {
        {"soundOff", sound, 0}, {"soundOn", sound, 1}, {"Mouse", control, 1},
        {"KeyBoard", control, 0}, {"Wood", style, 1}, {"Iron", style, 0}, {"Wood", style, 1},
    };
    for (const auto& [button, value, expected] : clicks) {
        SCOPED_TRACE(button);
        QTest::mouseClick(Button(button), Qt::LeftButton);
        EXPECT_EQ(value(*game), expected);
        EXPECT_TRUE(Checked(button));
    }
    // Three style clicks give three re-inits, so the four sound and control clicks before them
    // must add none.
    EXPECT_EQ(log.Count("ReInitSmallLasers"), 3);
    EXPECT_FALSE(Checked("Iron"));
}

TEST_F(OptionsPanel, StylePictureSelectsItsButtonAndClearsTheOther) {
    QTest::mouseClick(Find<ClickImage>(*panel, "WoodPict"), Qt::LeftButton);
    EXPECT_TRUE(Checked("Wood"));
    EXPECT_FALSE(Checked("Iron"));
    EXPECT_EQ(game->BlockType(), 1);
    EXPECT_EQ(log.Count("ReInitSmallLasers"), 2);  // the button's click, then the picture's own
    QTest::mouseClick(Find<ClickImage>(*panel, "IronPict"), Qt::LeftButton);
    EXPECT_TRUE(Checked("Iron"));
    EXPECT_FALSE(Checked("Wood"));
    EXPECT_EQ(game->BlockType(), 0);
    // Only a left click counts.
    QTest::mouseClick(Find<ClickImage>(*panel, "WoodPict"), Qt::RightButton);
    // Iron is selected at this point, so a right click wrongly taken as a choice would show as 1.
    EXPECT_EQ(game->BlockType(), 0);
}

// The flags clicked from the last language to the first, so that each click changes it.
TEST_F(OptionsPanel, FlagSelectsItsButtonAndRecaptionsEveryWindowTwice) {
    const auto languages = texts::Languages();
    for (auto l = languages.rbegin(); l != languages.rend(); ++l) {
        SCOPED_TRACE(l->letter);
        log.Clear();
        // The temporary string gives Find a null-terminated name and lives until the end of the
        // statement, so the pointer is valid throughout the call.
        QTest::mouseClick(Find<ClickImage>(*panel, std::string(l->place.flagControl).c_str()), Qt::LeftButton);
        EXPECT_EQ(LanguagesChecked(), std::vector<std::string>{ButtonOf(*l)});
        EXPECT_EQ(Startup::Language, std::string(1, l->letter));
        EXPECT_EQ(Recaptions(), 2);
        // In the controller's order, each time.
        const std::vector<std::string> order = {"options.SetTexts",  "visual.SetTexts", "Message2.SetTexts",
                                                "Message3.SetTexts", "topTen.SetTexts", "options.SetTexts",
                                                "visual.SetTexts",   "Message2.SetTexts", "Message3.SetTexts",
                                                "topTen.SetTexts"};
        // Counts alone would also accept each window captioned twice in a row. The filtered log
        // shows two full rounds of five, with no other logged call of these windows in between.
        EXPECT_EQ(log.Only({"options.", "visual.", "Message2.", "Message3.", "topTen."}), order);
    }
}

TEST_F(OptionsPanel, EachLanguageButtonSetsItsLetterAndRecaptionsEveryWindow) {
    for (const texts::Language& language : texts::Languages()) {
        SCOPED_TRACE(language.letter);
        log.Clear();
        QTest::mouseClick(Button(ButtonOf(language).c_str()), Qt::LeftButton);
        EXPECT_EQ(LanguagesChecked(), std::vector<std::string>{ButtonOf(language)});
        EXPECT_EQ(Startup::Language, std::string(1, language.letter));
        // One round here against two for a flag, because the button is clicked directly.
        EXPECT_EQ(Recaptions(), 1);
    }
}

TEST_F(OptionsPanel, LanguageButtonSetsItsLetterAlsoWhenAlreadySelected) {
    QTest::mouseClick(Button("buttonF"), Qt::LeftButton);
    EXPECT_EQ(Startup::Language, "F");
    EXPECT_EQ(Recaptions(), 1);
    // Without this change the letter would already be F, and the check after the second click
    // would pass even if that click did nothing. It shows that the handler answers the click
    // itself, not a change of selection.
    Startup::Language = "x";  // changed behind the panel's back
    log.Clear();
    QTest::mouseClick(Button("buttonF"), Qt::LeftButton);
    EXPECT_TRUE(Checked("buttonF"));
    EXPECT_EQ(Startup::Language, "F");
    EXPECT_EQ(Recaptions(), 1);
}

TEST_F(OptionsPanel, UnknownLetterLeavesButtonsAndCaptionsAsTheyWere) {
    // Starts from a known language other than the initial one, so that captions left alone can be
    // told from captions reset to their first state.
    Startup::Language = "W";
    panel->InitControls();
    Startup::Language = "e";  // lower case is none of the seven
    log.Clear();
    panel->InitControls();
    EXPECT_EQ(LanguagesChecked(), std::vector<std::string>{"buttonW"});
    EXPECT_EQ(Caption("Frame1"), "Ljud");
    EXPECT_EQ(Caption("Command1"), "Tillbaka");
    EXPECT_EQ(Startup::Language, "e");
    EXPECT_EQ(Recaptions(), 0);
}

TEST_F(OptionsPanel, MovingTheBarSetsTheStartLevelOfTheNextGame) {
    game->StartLevel(1);
    panel->InitControls();
    EXPECT_EQ(Caption("StartLevelEdit"), "1");
    // Level 4 differs from both the old start level 1 and the new 7, so a write to the running
    // game by mistake would show.
    game->Level = 4;  // a game running at level 4
    Bar()->setValue(7);
    EXPECT_EQ(Caption("StartLevelEdit"), "7");
    EXPECT_EQ(game->StartLevel(), 7);
    EXPECT_EQ(game->Level, 4);
    // A click on the track steps one level, as the arrows do; the ends hold.
    Bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A scroll bar's page step is 10 by default in Qt, which would jump from 7 to the end.
    // Reaching 8 shows that the panel's bar uses a page step of 1.
    EXPECT_EQ(game->StartLevel(), 8);
    Bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(game->StartLevel(), 7);
    Bar()->setValue(99);
    // Qt limits the value to the bar's range before announcing it, so 99 arrives as 10 in both the
    // game and the caption.
    EXPECT_EQ(game->StartLevel(), 10);
    EXPECT_EQ(Caption("StartLevelEdit"), "10");
}

TEST_F(OptionsPanel, StartLevelOutsideTheBarShowsItsNumberAndStaysUntilMoved) {
    // Each row holds the level in the game, the bar position it is limited to, and the number
    // shown. Level 15 puts the bar at 10 but still shows 15.
    const std::tuple<int16_t, int, const char*> cases[] = {{15, 10, "15"}, {0, 1, "0"}, {-3, 1, "-3"}, {10, 10, "10"}};
    for (const auto& [level, bar, shown] : cases) {
        SCOPED_TRACE(level);
        game->StartLevel(level);
        panel->InitControls();
        EXPECT_EQ(Bar()->value(), bar);
        EXPECT_EQ(Caption("StartLevelEdit"), shown);
        // Placing the bar can itself signal a change. That must not write the limited position
        // back, or merely opening the panel would turn 15 into 10.
        EXPECT_EQ(game->StartLevel(), level);
    }
    game->StartLevel(15);
    panel->InitControls();
    Bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // The step starts from the bar's position, not from the stored level: 10 less 1 gives 9, where
    // 15 less 1 would give 14.
    EXPECT_EQ(game->StartLevel(), 9);
    EXPECT_EQ(Caption("StartLevelEdit"), "9");
}

TEST_F(OptionsPanel, ReturnClosesThePanelAndWritesTheOptionsFile) {
    QTest::mouseClick(Find<QPushButton>(*panel, "Command1"), Qt::LeftButton);
    EXPECT_EQ(log.Count("options.Hide"), 1);
    // Binary mode keeps the carriage returns, which text mode would drop on Windows, so the line
    // ends can be compared exactly.
    std::ifstream file(FilePath("OPTIONS.TXT"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // The panel was not touched before Return, so these are the starting settings: four numbers,
    // each with a space on both sides, then the bare language letter. A file that could not be
    // opened would leave the text empty and fail here.
    EXPECT_EQ(text.str(), " 1 \r\n 1 \r\n 0 \r\n 0 \r\nE\r\n");
}

TEST_F(OptionsPanel, EnterAnywhereInThePanelIsReturnAndEscapeIsNothing) {
    Button("Mouse")->setFocus();
    QTest::keyClick(Button("Mouse"), Qt::Key_Escape);
    EXPECT_EQ(log.Count("options.Hide"), 0);
    QTest::keyClick(Button("Mouse"), Qt::Key_Return);
    EXPECT_EQ(log.Count("options.Hide"), 1);
    // The keypad's Enter is a different key from Return in Qt and needs its own check. The log
    // still holds the first hide, so this one makes two.
    QTest::keyClick(Bar(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(log.Count("options.Hide"), 2);
}

TEST_F(OptionsPanel, FocusGoesRoundInTheFormsOrder) {
    std::vector<std::string> order;
    QWidget* w = Find(*panel, "Command1");
    for (int i = 0; i < 15; ++i) {
        order.push_back(w->objectName().toStdString());
        // The focus chain also holds widgets that Tab passes over, such as labels, so they are
        // skipped. The chain is a ring containing Command1, so the search always ends.
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus));
    }
    // Fifteen stops: the Return button, two for sound, the bar, two for control, two for style and
    // seven languages. The language buttons follow the form's layout here, so a new control needs
    // a place in this list and a higher loop count.
    const std::vector<std::string> expected = {"Command1", "soundOn", "soundOff", "StartLevel", "KeyBoard",
                                               "Mouse",    "Iron",    "Wood",     "buttonG",    "buttonE",
                                               "buttonW",  "buttonF", "buttonI",  "buttonS",    "buttonC"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(panel->focusWidget(), Find(*panel, "Command1"));
}

// The arrow pointer over the controls that take clicks, the ordinary one elsewhere.
TEST_F(OptionsPanel, ArrowPointerOverTheControlsThatTakeClicks) {
    // Qt sets this attribute on a widget given a cursor of its own. A widget without it takes its
    // parent's, which is what the frames and the level number below do.
    for (const char* name : {"soundOn", "StartLevel", "Mouse", "Wood", "IronPict", "buttonS", "Image7", "Command1"}) {
        EXPECT_TRUE(Find(*panel, name)->testAttribute(Qt::WA_SetCursor)) << name;
    }
    for (const char* name : {"Frame1", "Frame5", "StartLevelEdit"}) {
        EXPECT_FALSE(Find(*panel, name)->testAttribute(Qt::WA_SetCursor)) << name;
    }
}

// Captions that are easy to get wrong, in all seven languages.
TEST_F(OptionsPanel, CaptionsInTheSevenLanguages) {
    struct Row {
        const char *letter, *Frame1, *KeyBoard, *Frame4, *Wood, *Command1;
    };
    // Compared character for character, so the two spaces after Teclado and the differing gaps
    // before the dots are part of the expected text.
    const Row rows[] = {
        {"E", "Sound", "Keyboard", "Blocks with embedded ...", "Branches", "Return"},
        {"W", "Ljud", "Tangentbord", "Blocken innehåller ...", "Grenar", "Tillbaka"},
        {"C", "Hljóð", "Takkaborð", "Blokkirnar innihalda...", "Greinar", "Tilbaka"},
        {"G", "Sound", "Tastatur", "Blöcke mit eingesetzten...", "Ästen", "Zurück"},
        {"F", "Son", "Clavier", "Blocs contenant...", "Branches", "Retour"},
        {"S", "Sonido", "Teclado  ", "Bloques con ...", "Ramas", "Volver"},
        {"I", "Effetti sonori", "Tastiera", "Blocchi con incastrate...", "Ramificazioni", "Ritorna"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        Startup::Language = r.letter;
        panel->SetTexts();
        EXPECT_EQ(Caption("Frame1"), QString::fromUtf8(r.Frame1));
        EXPECT_EQ(Caption("KeyBoard"), QString::fromUtf8(r.KeyBoard));
        EXPECT_EQ(Caption("Frame4"), QString::fromUtf8(r.Frame4));
        EXPECT_EQ(Caption("Wood"), QString::fromUtf8(r.Wood));
        EXPECT_EQ(Caption("Command1"), QString::fromUtf8(r.Command1));
    }
    // The rest of one language, spelt out.
    Startup::Language = "C";
    // The loop above ended on Italian, so the language is set and the captions are applied again
    // before the remaining controls are read.
    panel->SetTexts();
    EXPECT_EQ(Caption("soundOn"), "Á");
    EXPECT_EQ(Caption("soundOff"), "Af");
    EXPECT_EQ(Caption("Frame2"), "Byrjunaráfangi");
    EXPECT_EQ(Caption("Frame3"), "Stjórn");
    EXPECT_EQ(Caption("Mouse"), "Mús");
    EXPECT_EQ(Caption("Iron"), "Rör");
}

// Every caption of every language lands on its control as the language's row has it.
TEST_F(OptionsPanel, EachLanguageCaptionsEveryControl) {
    for (const texts::Language& language : texts::Languages()) {
        SCOPED_TRACE(language.letter);
        Startup::Language = std::string(1, language.letter);
        panel->SetTexts();
        // The expected texts come from the same table the panel reads, so this finds a caption
        // placed on the wrong control, while the spelt-out test above finds a wrong text in the
        // table.
        const texts::OptionsTexts& t = language.options;
        const std::pair<const char*, std::string_view> captions[] = {
            {"Frame1", t.Frame1},     {"soundOn", t.soundOn}, {"soundOff", t.soundOff}, {"Frame2", t.Frame2},
            {"Frame3", t.Frame3},     {"KeyBoard", t.KeyBoard}, {"Mouse", t.Mouse},    {"Frame4", t.Frame4},
            {"Iron", t.Iron},         {"Wood", t.Wood},       {"Command1", t.Command1},
        };
        for (const auto& [control, caption] : captions) EXPECT_EQ(Caption(control), PanelText(caption)) << control;
    }
}

}  // namespace

}  // namespace zk
