// Close requests from a window manager: a panel does what its button does, the list ends
// a name entry, and on the exit screen the panel and the backdrop end the program.
#include <QPushButton>

#include "tests/gui/MainTest.h"

namespace zk {

namespace {

class PanelClose : public MainScreen {
protected:
    // What a window manager's close request comes to on a window: a close event.
    static void CloseRequest(QWidget& window) { window.close(); }
};

TEST_F(PanelClose, EachPanelClosedDoesWhatItsButtonDoes) {
    Start();
    const struct {
        const char* name;
        void (VisualForm::*open)();
        QWidget* (*panel)(QtWindowSet&);
        bool writesOptions;
    } panels[] = {
        {"options", &VisualForm::OptionsMouseDown, [](QtWindowSet& s) -> QWidget* { return &s.optionsForm(); }, true},
        {"topTen", &VisualForm::ScoresClicked, [](QtWindowSet& s) -> QWidget* { return &s.topTenForm(); }, false},
        {"Message2", &VisualForm::HelpClicked, [](QtWindowSet& s) -> QWidget* { return &s.message2Form(); }, false},
        {"Message3", &VisualForm::InfoClick, [](QtWindowSet& s) -> QWidget* { return &s.message3Form(); }, false},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        std::filesystem::remove(dir + "/OPTIONS.TXT");
        (visual->*p.open)();
        QWidget& panel = *p.panel(*screen);
        ASSERT_TRUE(panel.isVisible());
        CloseRequest(panel);
        EXPECT_FALSE(panel.isVisible());
        EXPECT_EQ(FileExists("OPTIONS.TXT"), p.writesOptions);  // the options' Return saves them
        EXPECT_TRUE(visual->isVisible());
        EXPECT_FALSE(platform.quit);
        CloseRequest(panel);  // a hidden panel has nothing to do
        EXPECT_FALSE(panel.isVisible());
    }
}

TEST_F(PanelClose, TheListClosedDuringANameEntryEndsItWithTheNameSoFar) {
    Start();
    game->GameState = NameEntry;
    game->EditRow = 4;
    game->InputName();
    TopTenForm& list = screen->topTenForm();
    ASSERT_TRUE(list.isVisible());
    QTest::keyClicks(&list, "Q");
    EXPECT_EQ(game->TopName[4], "Q");

    CloseRequest(list);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_EQ(game->TopName[4], "Q");
    EXPECT_FALSE(list.EnterYourName().Visible());
    EXPECT_FALSE(visual->CursorTimer().Enabled());
    // The next keys are hot keys again, not letters of a name nobody sees.
    Key(Qt::Key_H, "h");
    EXPECT_EQ(game->TopName[4], "Q");
    EXPECT_TRUE(screen->message2Form().isVisible());
}

TEST_F(PanelClose, OnTheExitScreenThePanelAndTheBackdropEndTheProgram) {
    for (const bool viaBackdrop : {false, true}) {
        SCOPED_TRACE(viaBackdrop ? "backdrop" : "panel");
        platform.quit = false;
        Start();
        CloseRequest(screen->blackForm());  // elsewhere the backdrop ignores it
        EXPECT_TRUE(screen->blackForm().isVisible());
        EXPECT_FALSE(platform.quit);

        visual->ExitClicked();
        ASSERT_TRUE(screen->message3Form().isVisible());
        log.Clear();
        CloseRequest(viaBackdrop ? static_cast<QWidget&>(screen->blackForm()) : screen->message3Form());
        EXPECT_TRUE(platform.quit);
        EXPECT_FALSE(screen->message3Form().isVisible());
        EXPECT_FALSE(screen->blackForm().isVisible());
        // As its Exit button ends it.
        EXPECT_EQ(log.Only({"ScreenPointer", "Pump", "Quit"}),
                  (std::vector<std::string>{"ScreenPointer(11)", "Pump", "Quit"}));
        game.reset();
        screen.reset();
    }
}

}  // namespace

}  // namespace zk
