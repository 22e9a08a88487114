// The rules and information panels: their texts in seven languages, their buttons, the
// exit screen's button; and how every panel takes and gives back the keyboard.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "tests/gui/PanelFixtures.h"
#include "texts/Languages.h"
#include "view/panels/Message2Form.h"
#include "view/panels/Message3Form.h"
#include "view/panels/OptionsForm.h"
#include "view/panels/TopTenForm.h"

namespace zk {

namespace {

class MessagePanels : public GameFixture {
protected:
    std::unique_ptr<FakeMain> main;

    void SetUp() override {
        GameFixture::SetUp();
        Start();
        main = std::make_unique<FakeMain>(log);
    }
    void TearDown() override {
        main.reset();
        GameFixture::TearDown();
    }
    static QString Line(const QWidget& panel, int i) {
        return CaptionOf(Find(panel, ("Label" + std::to_string(i)).c_str()));
    }
};

TEST_F(MessagePanels, RulesInTheSevenLanguages) {
    struct Row {
        const char* letter;
        const char* button;
        std::vector<std::pair<int, const char*>> lines;  // a few telling lines
    };
    const Row rows[] = {
        {"E", "Return", {{1, "OBJECTIVES AND RULES OF THE GAME"}, {2, " "}, {11, "COMMANDS"}, {14, "mouse. Press 'P' to pause."}, {16, " "}}},
        {"W", "Tillbaka", {{1, "SPELREGLER"}, {10, "MANÖVRERING"}, {13, "tangenterna eller musen. Tryck 'P' för att pausa."}}},
        {"C", "Tilbaka", {{4, "lárétta og lóðrétta. Þegar þú nærð að tengja "}, {13, "eða músina. Ýtið á 'H' fyrir hlé."}}},
        {"G", "Zurúck", {{1, "ZIEL UNT SPIELREGELN"}, {10, ""}, {16, "unterbrechen."}}},
        {"F", "Retour", {{1, "BUT ET RÈGLES DU JEU"}, {12, "contrôler les blocs. Appuie sur P pour fair"}, {16, ""}}},
        {"S", "Volver", {{3, "A lo largo del juego,  unos bloques que"}, {15, "cursor o el ratón. Pulsa 'P' para la pausa."}}},
        {"I", "Ritorna", {{7, "blocco e quest 'ultimo scompare."}, {13, "   "}, {16, "   "}}},
    };
    Message2Form panel(main.get(), platform);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        Startup::Language = r.letter;
        panel.SetTexts();
        EXPECT_EQ(CaptionOf(Find(panel, "Command1")), QString::fromUtf8(r.button));
        for (const auto& [i, text] : r.lines) EXPECT_EQ(Line(panel, i), QString::fromUtf8(text)) << "Label" << i;
    }
    // Every line of every language, each on its own label, as the language's row has it.
    for (const texts::Language& language : texts::Languages()) {
        SCOPED_TRACE(language.letter);
        Startup::Language = std::string(1, language.letter);
        panel.SetTexts();
        EXPECT_EQ(CaptionOf(Find(panel, "Command1")), PanelText(language.rules.Command1));
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(Line(panel, i + 1), PanelText(language.rules.Label[i])) << "Label" << i + 1;
        }
    }
}

TEST_F(MessagePanels, UnknownLetterLeavesTheRulesPanelAsDesigned) {
    Startup::Language = "Q";
    Message2Form panel(main.get(), platform);
    panel.Form_Load();
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(Line(panel, i), "");
    EXPECT_EQ(CaptionOf(Find(panel, "Command1")), "Return");
}

TEST_F(MessagePanels, InformationInTheSevenLanguagesAndOnTheWayOut) {
    Message3Form panel(main.get(), platform);
    for (const texts::Language& language : texts::Languages()) {
        SCOPED_TRACE(language.letter);
        Startup::Language = std::string(1, language.letter);
        panel.SetTexts();
        EXPECT_EQ(CaptionOf(Find(panel, "Header")), "Zirna Kovel 2.3");
        EXPECT_EQ(CaptionOf(Find(panel, "Command1")), PanelText(language.info.Command1));
        EXPECT_EQ(CaptionOf(Find(panel, "Row1")), "Morvane Entertainment");  // the credits never change
        panel.SetExitText();
        EXPECT_EQ(CaptionOf(Find(panel, "Command1")), PanelText(language.exitWord));
    }
    // Spelt out once, as the player reads it; then a letter outside the table leaves both
    // captions as they are.
    Startup::Language = "C";
    panel.SetExitText();
    EXPECT_EQ(CaptionOf(Find(panel, "Command1")), QString::fromUtf8("Ljúka"));
    Startup::Language = "e";
    panel.SetTexts();
    panel.SetExitText();
    EXPECT_EQ(CaptionOf(Find(panel, "Command1")), QString::fromUtf8("Ljúka"));
    Message3Form fresh(main.get(), platform);
    fresh.Form_Load();
    EXPECT_EQ(CaptionOf(Find(fresh, "Header")), "ZIRNA KOVEL 2.3");
    EXPECT_EQ(CaptionOf(Find(fresh, "Command1")), "Return");
}

// With the main window showing the button only closes the panel; on the exit screen,
// the main window gone, it ends the program.
TEST_F(MessagePanels, InformationButtonEndsTheProgramOnlyOnTheExitScreen) {
    Message3Form panel(main.get(), platform);
    panel.SetLogic(*game);
    main->show();
    panel.show();
    QTest::mouseClick(Find<QPushButton>(panel, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(platform.quit);

    main->hide();
    panel.show();
    log.Clear();
    QTest::keyClick(&panel, Qt::Key_Return);  // the default button
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(platform.quit);
    EXPECT_EQ(log.Only({"black.", "ScreenPointer", "Quit"}),
              (std::vector<std::string>{"black.Hide", "ScreenPointer(11)", "Quit"}));
}

TEST_F(MessagePanels, RulesButtonAndEnterHideThePanel) {
    Message2Form panel(main.get(), platform);
    panel.show();
    QTest::mouseClick(Find<QPushButton>(panel, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    panel.show();
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.isVisible());
    QTest::keyClick(&panel, Qt::Key_Return);
    EXPECT_FALSE(panel.isVisible());
}

// A panel takes the keyboard when it shows and gives it back to the main window when it
// hides, but not to a main window that is gone.
TEST_F(MessagePanels, PanelsTakeTheKeyboardAndGiveItBack) {
    main->show();
    QApplication::setActiveWindow(main.get());
    OptionsForm options(main.get(), platform);
    TopTenForm topTen(main.get(), platform);
    Message2Form rules(main.get(), platform);
    Message3Form info(main.get(), platform);
    for (QWidget* panel : std::initializer_list<QWidget*>{&options, &topTen, &rules, &info}) {
        SCOPED_TRACE(panel->metaObject()->className());
        panel->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), panel);
        EXPECT_EQ(QApplication::focusWidget(), Find(*panel, "Command1"));
        panel->hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), main.get());
    }
    info.show();
    main->hide();
    QCoreApplication::processEvents();
    info.hide();
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::activeWindow(), main.get());
}

}  // namespace

}  // namespace zk
