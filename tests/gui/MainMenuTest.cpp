// The menu of the main window: the highlights, the panel switching and the commands.
#include <qpa/qwindowsysteminterface.h>

#include <QEventLoop>

#include "tests/gui/MainTest.h"

namespace zk {

namespace {

using Item = texts::MenuItem;

class MainMenu : public MainScreen {
protected:
    void SetUp() override {
        MainScreen::SetUp();
        Start();
    }

    // Which of options, topTen, Message2 and Message3 show, as a word of four letters:
    // "O", "T", "2", "3" for a shown panel, "-" for a hidden one.
    std::string Panels() const {
        std::string s;
        s += screen->options().Visible() ? 'O' : '-';
        s += screen->topTen().Visible() ? 'T' : '-';
        s += screen->Message2().Visible() ? '2' : '-';
        s += screen->Message3().Visible() ? '3' : '-';
        return s;
    }
    void ShowPanels(const std::string& word) {
        if (word[0] == 'O') screen->options().Show();
        if (word[1] == 'T') screen->topTen().Show();
        if (word[2] == '2') screen->Message2().Show();
        if (word[3] == '3') screen->Message3().Show();
    }
};

TEST_F(MainMenu, OnlyTheLastItemThePointerCrossedStaysLit) {
    MoveTo(Middle(visual->caption(Item::Exit)));
    MoveTo(Middle(visual->caption(Item::Info)));
    for (Item item : {Item::Start, Item::Options, Item::Scores, Item::Exit, Item::Help}) EXPECT_FALSE(Lit(item));
    EXPECT_TRUE(Lit(Item::Info));

    MoveTo(Middle(visual->hotSpot(Item::Exit)));
    EXPECT_TRUE(Lit(Item::Exit));
    EXPECT_FALSE(Lit(Item::Info));
}

TEST_F(MainMenu, AnItemLightsWithOneSoundHoweverLongThePointerMovesOverIt) {
    const QRect caption = visual->caption(Item::Start).geometry();
    for (int dx = 5; dx < caption.width(); dx += 10) MoveTo(caption.topLeft() + QPoint(dx, 10));
    MoveTo(Middle(visual->hotSpot(Item::Start)));
    EXPECT_EQ(Sounds("down.wav"), 1);
    MoveTo(Middle(visual->caption(Item::Help)));
    EXPECT_EQ(Sounds("down.wav"), 2);
    // Nothing puts a ball out but another item lighting up, not even its command.
    visual->HelpClicked();
    MoveTo({600, 20});
    EXPECT_TRUE(Lit(Item::Help));
}

TEST_F(MainMenu, BallsLightSilentlyUnlessTheSoundOptionIsOne) {
    for (int16_t sound : {0, 2, -1}) {
        game->Sound(sound);
        MoveTo(Middle(visual->caption(Item::Start)));
        MoveTo(Middle(visual->caption(Item::Options)));
        EXPECT_TRUE(Lit(Item::Options));
    }
    EXPECT_EQ(Sounds("down.wav"), 0);
}

TEST_F(MainMenu, CaptionsAndHotSpotsRunTheirCommandsOnAClick) {
    // Hot spot, then caption of each item: each click toggles or runs its command.
    ClickAt(Middle(visual->hotSpot(Item::Options)));
    EXPECT_EQ(Panels(), "O---");
    ClickAt(Middle(visual->caption(Item::Options)));
    EXPECT_EQ(Panels(), "----");
    ClickAt(Middle(visual->caption(Item::Scores)));
    EXPECT_EQ(Panels(), "-T--");
    ClickAt(Middle(visual->hotSpot(Item::Info)));
    EXPECT_EQ(Panels(), "---3");
    ClickAt(Middle(visual->caption(Item::Help)));
    EXPECT_EQ(Panels(), "--2-");
    ClickAt(Middle(visual->hotSpot(Item::Help)));
    EXPECT_EQ(Panels(), "----");
    ClickAt(Middle(visual->hotSpot(Item::Start)));
    EXPECT_EQ(game->GameState, NewBlock);
    // The right button clicks nothing on a caption or a hot spot.
    ClickAt(Middle(visual->caption(Item::Info)), Qt::RightButton);
    EXPECT_EQ(Panels(), "----");
    // A double click runs the command once: its second press is no new click.
    DoubleClickAt(Middle(visual->caption(Item::Scores)));
    EXPECT_EQ(Panels(), "-T--");
}

TEST_F(MainMenu, TheLitBallsTakeTheMouseInTheMarginTheOthersLeaveFree) {
    // Options, Scores and Help act on the press of any button; Start, Info and Exit on a
    // left click. Their margins: left of the hot spot, inside the ball's box.
    const auto margin = [&](Item item) {
        const QRect ball = visual->litBall(item).geometry();
        return QPoint(ball.left() + 1, ball.center().y());
    };
    // A hidden ball takes nothing: the press goes to the window's background.
    PressAt(margin(Item::Help), Qt::RightButton);
    ReleaseAt(margin(Item::Help), Qt::RightButton);
    EXPECT_EQ(Panels(), "----");
    EXPECT_TRUE(FileExists("OPTIONS.TXT"));

    for (Item item : {Item::Options, Item::Scores, Item::Help}) {
        MoveTo(Middle(visual->hotSpot(item)));
        MoveTo(margin(item));
        ASSERT_TRUE(Lit(item));
        PressAt(margin(item), Qt::RightButton);
        EXPECT_NE(Panels(), "----") << static_cast<int>(item);
        ReleaseAt(margin(item), Qt::RightButton);
    }
    EXPECT_EQ(Panels(), "--2-");

    MoveTo(Middle(visual->hotSpot(Item::Info)));
    ClickAt(margin(Item::Info), Qt::RightButton);
    EXPECT_EQ(Panels(), "--2-");
    ClickAt(margin(Item::Info));
    EXPECT_EQ(Panels(), "---3");
}

// The panel-switching rules, from every kind of screen: the panels shown afterwards,
// whether the pause is cleared and whether the GAME OVER sign is taken away.
struct Switch {
    void (VisualForm::*command)();
    const char* name;
    std::string before;
    std::string after;
    bool clearsPause;
    bool stopsGameOver;
};

TEST_F(MainMenu, EachCommandHidesTheOtherPanelsAndTogglesItsOwn) {
    const Switch table[] = {
        {&VisualForm::OptionsMouseDown, "Options", "----", "O---", true, true},
        {&VisualForm::OptionsMouseDown, "Options", "O---", "----", true, true},
        {&VisualForm::OptionsMouseDown, "Options", "--2-", "O---", true, true},
        {&VisualForm::InfoClick, "Info", "----", "---3", true, false},
        {&VisualForm::InfoClick, "Info", "-T--", "---3", true, false},
        {&VisualForm::InfoClick, "Info", "---3", "----", true, true},
        {&VisualForm::ScoresClicked, "Scores", "----", "-T--", true, true},
        {&VisualForm::ScoresClicked, "Scores", "-T--", "----", true, true},
        {&VisualForm::ScoresClicked, "Scores", "O---", "-T--", true, true},
        {&VisualForm::HelpClicked, "Help", "----", "--2-", true, false},
        {&VisualForm::HelpClicked, "Help", "--2-", "----", true, false},
        {&VisualForm::HelpClicked, "Help", "---3", "--2-", true, false},
        {&VisualForm::StartClick, "Start", "O---", "----", true, true},
        {&VisualForm::StartClick, "Start", "-T--", "----", true, true},
    };
    for (const Switch& row : table) {
        SCOPED_TRACE(std::string(row.name) + " from " + row.before);
        ShowPanels(row.before);
        Pause();
        visual->EnableGameOver();
        (visual->*row.command)();
        EXPECT_EQ(Panels(), row.after);
        EXPECT_EQ(visual->pause().Visible(), !row.clearsPause);
        EXPECT_EQ(game->Paused(), row.clearsPause ? 0 : -1);
        EXPECT_EQ(visual->gameOver().Visible(), !row.stopsGameOver);
        EXPECT_EQ(visual->gameOverTimer().Enabled(), !row.stopsGameOver);
        // Back to a plain screen for the next row.
        for (Window* w : std::initializer_list<Window*>{&screen->options(), &screen->topTen(), &screen->Message2(),
                                                        &screen->Message3()}) {
            w->Hide();
        }
        visual->DisableGameOver();
        game->GameState = Idle;
    }
    // No command writes the options file.
    EXPECT_FALSE(FileExists("OPTIONS.TXT"));
}

TEST_F(MainMenu, CommandsHidePanelsAndPumpInTheirOrder) {
    // Watch the panels' hiding and showing alongside the pumps and sounds.
    struct Watcher : QObject {
        CallLog& log;
        explicit Watcher(CallLog& l) : log(l) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show) log.Add(o->objectName().toStdString() + ".Show");
            if (e->type() == QEvent::Hide) log.Add(o->objectName().toStdString() + ".Hide");
            return false;
        }
    } watcher(log);
    QWidget* panels[] = {&screen->optionsForm(), &screen->topTenForm(), &screen->message2Form(),
                         &screen->message3Form()};
    const char* names[] = {"options", "topTen", "Message2", "Message3"};
    for (int i = 0; i < 4; ++i) {
        panels[i]->setObjectName(QString::fromLatin1(names[i]));
        panels[i]->installEventFilter(&watcher);
    }
    const auto run = [&](void (VisualForm::*command)()) {
        ShowPanels("OT23");
        log.Clear();
        (visual->*command)();
        return log.Only({"options.", "topTen.", "Message2.", "Message3.", "Pump"});
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(run(&VisualForm::StartClick),
              (V{"topTen.Hide", "Message2.Hide", "Message3.Hide", "options.Hide", "Pump"}));
    EXPECT_EQ(run(&VisualForm::InfoClick),
              (V{"topTen.Hide", "Message2.Hide", "options.Hide", "Pump", "Message3.Hide"}));
    EXPECT_EQ(run(&VisualForm::HelpClicked),
              (V{"topTen.Hide", "options.Hide", "Message3.Hide", "Pump", "Message2.Hide"}));
    EXPECT_EQ(run(&VisualForm::ScoresClicked),
              (V{"Message3.Hide", "options.Hide", "Message2.Hide", "Pump", "topTen.Hide"}));
    // Opening pumps once more, so the panel shows while the command still runs.
    screen->Message2().Hide();
    log.Clear();
    visual->HelpClicked();
    EXPECT_EQ(log.Only({"Message2.", "Pump"}), (V{"Pump", "Message2.Show", "Pump"}));
    // Exit hides every panel and pumps before the way out brings the information back.
    EXPECT_EQ(run(&VisualForm::ExitClicked),
              (V{"topTen.Hide", "Message3.Hide", "Message2.Hide", "options.Hide", "Pump", "Pump", "Message3.Show"}));
    for (QWidget* p : panels) p->removeEventFilter(&watcher);
}

TEST_F(MainMenu, StartDuringAPausedGameBeginsANewOneAtOnce) {
    FallingBlockAt(5, 4);
    game->Score = 770;
    Pause();
    visual->StartClick();
    EXPECT_FALSE(visual->pause().Visible());
    EXPECT_EQ(game->Paused(), 0);
    EXPECT_EQ(game->GameState, NewBlock);
    EXPECT_EQ(game->Score, 0);
    EXPECT_TRUE(visual->Timer1().Enabled());
    EXPECT_TRUE(visual->well().isVisible());
    EXPECT_EQ(log.Count("MessageYesNo(Do you really want to quit Zirna Kovel|System message)"), 0);
}

TEST_F(MainMenu, ExitKeepsThePauseAndTakesTheWayOutWithoutAQuestion) {
    FallingBlockAt(5, 4);
    std::filesystem::remove(dir + "/HI.SCO");
    Pause();
    screen->Message3().Show();
    visual->EnableGameOver();
    visual->ExitClicked();
    EXPECT_EQ(game->Paused(), -1);
    EXPECT_FALSE(visual->gameOverTimer().Enabled());
    EXPECT_FALSE(visual->isVisible());
    EXPECT_TRUE(Shown(screen->Message3()));
    EXPECT_TRUE(FileExists("HI.SCO"));
    EXPECT_TRUE(log.Only({"MessageYesNo"}).empty());
}

// Taking the GAME OVER sign away while the ended game's name waits: no name entry goes
// on unseen. Scores opens it; Options, Info and the background give it up.
TEST_F(MainMenu, ScoresOpensTheListWithTheWaitingNameEntry) {
    GameOverWithNameWaiting();
    const int16_t row = game->EditRow;
    visual->ScoresClicked();
    EXPECT_TRUE(Shown(screen->topTen()));
    EXPECT_EQ(game->GameState, NameEntry);
    EXPECT_TRUE(screen->topTen().EnterYourName().Visible());
    EXPECT_FALSE(visual->gameOverTimer().Enabled());
    Key(Qt::Key_A, "a");
    EXPECT_EQ(game->TopName[row], "a");
}

TEST_F(MainMenu, OptionsInfoAndTheBackgroundGiveUpTheWaitingNameEntry) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Options", [&] { visual->OptionsMouseDown(); }},
        {"Info closing", [&] {
             visual->InfoClick();
             ASSERT_EQ(game->GameState, NameEntry);  // opening leaves the sign and its timer
             ASSERT_TRUE(visual->gameOverTimer().Enabled());
             visual->InfoClick();
         }},
        {"background", [&] { ClickAt({600, 20}); }},
    };
    for (const auto& [name, act] : ways) {
        SCOPED_TRACE(name);
        GameOverWithNameWaiting();
        const int16_t row = game->EditRow;
        act();
        EXPECT_EQ(game->GameState, Idle);
        EXPECT_EQ(game->TopName[row], "");
        EXPECT_FALSE(visual->gameOverTimer().Enabled());
        // Keys are hot keys again, not letters of a hidden name.
        screen->options().Hide();
        Key(Qt::Key_H, "h");
        EXPECT_TRUE(Shown(screen->Message2()));
        EXPECT_EQ(game->TopName[row], "");
        screen->Message2().Hide();
    }
}

TEST_F(MainMenu, StartAndExitLeaveTheWaitingNameEmpty) {
    GameOverWithNameWaiting();
    const int16_t row = game->EditRow;
    visual->StartClick();
    EXPECT_EQ(game->GameState, NewBlock);
    EXPECT_EQ(game->TopName[row], "");

    game->StartNewGame();
    game->GameState = Idle;
    GameOverWithNameWaiting();
    visual->ExitClicked();
    EXPECT_NE(ReadFile("HI.SCO").find("\"\","), std::string::npos);  // the row, its name empty
}

TEST_F(MainMenu, ASecondClickDuringACommandsPumpWaitsUntilTheCommandHasReturned) {
    visual->show();
    QWindow* window = visual->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint help = Middle(visual->caption(Item::Help));
    bool rulesShownInsidePump = false;
    bool queued = false;
    platform.onPump = [&] {
        if (!queued) {
            queued = true;
            const QPointF global = window->mapToGlobal(QPointF(help));
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, QPointF(help), global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, QPointF(help), global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        rulesShownInsidePump = rulesShownInsidePump || screen->Message2().Visible();
    };
    visual->InfoClick();
    EXPECT_FALSE(rulesShownInsidePump);
    EXPECT_TRUE(Shown(screen->Message3()));
    platform.onPump = nullptr;
    QCoreApplication::processEvents();  // the held click comes out now, as a separate event
    EXPECT_TRUE(Shown(screen->Message2()));
    EXPECT_FALSE(Shown(screen->Message3()));
}

}  // namespace

}  // namespace zk
