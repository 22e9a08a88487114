// The main window's routing of keys, mouse buttons and timer ticks to the controller.
#include "tests/gui/MainTest.h"

namespace zk {

namespace {

class MainInput : public MainScreen {
protected:
    void SetUp() override {
        MainScreen::SetUp();
        Start();
    }
    // A point of the main window's bare background.
    static constexpr QPoint Background{600, 20};
    // The pixel of the main window at a pixel of the well.
    static QPoint InWell(int x, int y) { return {165 + x, 26 + y}; }
    WellMouse& well() { return *visual; }
};

TEST_F(MainInput, TheCursorKeysMoveTurnAndPushTheFallingBlock) {
    FallingBlockAt(5, 4);
    Key(Qt::Key_Left);
    EXPECT_EQ(game->BlockCol, 3);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(game->BlockCol, 5);
    Key(Qt::Key_Up);  // a quarter turn clockwise: the Up pipe goes to the right
    EXPECT_EQ(game->BlockRight, 3);
    EXPECT_EQ(game->BlockUp, 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(game->BlockRow, 4);
    // Other keys that yield no character do nothing.
    Key(Qt::Key_F5);
    Key(Qt::Key_Home);
    EXPECT_EQ(game->BlockRow, 4);
    EXPECT_EQ(game->BlockCol, 5);
}

TEST_F(MainInput, EnterEndsTheFirstThingItFindsOpen) {
    FallingBlockAt(5, 4);
    GameOverWithNameWaiting();
    visual->DisableGameOver();
    game->InputName();  // the list with its name entry
    Pause();
    screen->Message3().Show();
    screen->Message2().Show();
    visual->EnableGameOver();
    ASSERT_TRUE(screen->topTen().EnterYourName().Visible());

    Key(Qt::Key_Return, "\r");  // the name entry ends, the list stays
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_FALSE(screen->topTen().EnterYourName().Visible());
    EXPECT_TRUE(Shown(screen->topTen()));
    Key(Qt::Key_Enter, "\r");
    EXPECT_FALSE(Shown(screen->topTen()));
    EXPECT_TRUE(Shown(screen->Message3()));
    Key(Qt::Key_Return, "\r");
    EXPECT_FALSE(Shown(screen->Message3()));
    EXPECT_TRUE(Shown(screen->Message2()));
    Key(Qt::Key_Return, "\r");
    EXPECT_FALSE(Shown(screen->Message2()));
    EXPECT_TRUE(visual->pause().Visible());
    Key(Qt::Key_Return, "\r");
    EXPECT_FALSE(visual->pause().Visible());
    EXPECT_EQ(game->Paused(), 0);
    EXPECT_TRUE(visual->gameOver().Visible());
    Key(Qt::Key_Return, "\r");  // the list at once, not after the sign's two seconds
    EXPECT_FALSE(visual->gameOver().Visible());
    EXPECT_FALSE(visual->gameOverTimer().Enabled());
    EXPECT_TRUE(Shown(screen->topTen()));
    // The options panel is none of Enter's business.
    screen->topTen().Hide();
    screen->options().Show();
    Key(Qt::Key_Return, "\r");
    EXPECT_TRUE(Shown(screen->options()));
}

TEST_F(MainInput, EscapeAsksInEnglishOnlyAndNoGoesOn) {
    FallingBlockAt(5, 4);
    std::filesystem::remove(dir + "/HI.SCO");
    platform.yesNoAnswer = kAnswerNo;
    Key(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(log.Only({"MessageYesNo"}),
              std::vector<std::string>{"MessageYesNo(Do you really want to quit Zirna Kovel|System message)"});
    EXPECT_TRUE(visual->isVisible());
    EXPECT_EQ(game->GameState, Falling);
    EXPECT_FALSE(FileExists("HI.SCO"));

    for (const char* letter : {"W", "C", "G", "F", "S", "I", "e"}) {
        Startup::Language = letter;
        log.Clear();
        platform.yesNoAnswer = kAnswerYes;
        Key(Qt::Key_Escape, "\x1b");
        EXPECT_TRUE(log.Only({"MessageYesNo"}).empty()) << letter;
        EXPECT_TRUE(visual->isVisible());
    }
}

TEST_F(MainInput, EscapeAnsweredYesTakesTheWayOut) {
    FallingBlockAt(5, 4);
    std::filesystem::remove(dir + "/HI.SCO");
    platform.yesNoAnswer = kAnswerYes;
    Key(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(visual->isVisible());
    EXPECT_TRUE(Shown(screen->Message3()));
    EXPECT_TRUE(FileExists("HI.SCO"));
}

TEST_F(MainInput, TypedCharactersReachTheControllerAsWindows1252Codes) {
    GameOverWithNameWaiting();
    const int16_t row = game->EditRow;
    visual->DisableGameOver();
    game->InputName();
    Key(Qt::Key_unknown, QString::fromUtf8("é"));  // 233
    Key(Qt::Key_unknown, QString::fromUtf8("ж"));  // none: not a key of the game
    Key(Qt::Key_unknown, QString::fromUtf8("€"));  // 128
    EXPECT_EQ(game->TopName[row], "\xE9\x80");
    Key(Qt::Key_Q, "Q");
    EXPECT_EQ(game->TopName[row], "\xE9\x80Q");
    EXPECT_EQ(game->GameState, Idle);  // the third character ends the entry
    // Outside name entry the characters are hot keys: "s" starts a game.
    Key(Qt::Key_S, "s");
    EXPECT_EQ(game->GameState, NewBlock);
}

TEST_F(MainInput, TheColumnUnderThePointerCountsWholeCellPitchesFromTheWellsEdge) {
    const std::pair<int, int> table[] = {
        {0, 1}, {41, 1}, {42, 2}, {83, 2}, {84, 3}, {252, 7}, {293, 7}, {294, 8}, {296, 8},
        {-1, 0}, {-42, 0}, {-43, -1}, {5000, 120},
    };
    for (auto [pixel, column] : table) EXPECT_EQ(ColumnAt(pixel * 15.0), column) << pixel;
    EXPECT_EQ(ColumnAt(1e9), 32767);
    EXPECT_EQ(ColumnAt(-1e9), -32768);
}

TEST_F(MainInput, UnderMouseControlThePointerOverTheWellSteersTheBlock) {
    FallingBlockAt(5, 4);
    game->Control(1);
    well().center_MouseMove(0, 100 * 15, 200 * 15);
    EXPECT_EQ(game->BlockCol, 3);
    // Through the well itself: the pointer over column 6's place.
    MoveTo(InWell(230, 300));
    EXPECT_EQ(game->BlockCol, 6);
    // Beyond the edges (a drag with the button held) nothing moves.
    well().center_MouseMove(1, -50 * 15, 0);
    well().center_MouseMove(1, 295 * 15, 0);
    EXPECT_EQ(game->BlockCol, 6);
    // Under keyboard control the bare well does not steer.
    game->Control(0);
    well().center_MouseMove(0, 10 * 15, 0);
    EXPECT_EQ(game->BlockCol, 6);
}

TEST_F(MainInput, ALandedBlocksQuadrantSteersToItsColumnInBothModes) {
    for (int16_t control : {0, 1}) {
        FallingBlockAt(5, 5);
        game->Control(control);
        // The left and the right quadrants of column 3 (at 86 and 106 pixels) give 3.
        well().box1_MouseMove(4 * (7 * 1 + 3) + 2, (42 * 2 + 22) * 15);
        EXPECT_EQ(game->BlockCol, 3) << control;
        well().box1_MouseMove(4 * (7 * 1 + 2) + 1, (42 * 1 + 2) * 15);
        EXPECT_EQ(game->BlockCol, 2) << control;
    }
}

TEST_F(MainInput, ClicksOnTheBlocksTurnPushAndDropInBothModes) {
    for (int16_t control : {0, 1}) {
        SCOPED_TRACE(control);
        FallingBlockAt(8, 4);
        game->Control(control);
        well().boxtemp1_MouseDown(1);
        EXPECT_EQ(game->BlockRight, 3);
        well().boxtemp1_DblClick();
        EXPECT_EQ(game->BlockDown, 3);
        well().boxtemp1_MouseDown(2);  // one row down, as the Down key
        EXPECT_EQ(game->BlockRow, 7);
        well().box1_MouseDown(40, 1);
        EXPECT_EQ(game->BlockLeft, 3);
        well().box1_DblClick(40);
        EXPECT_EQ(game->BlockUp, 3);
        well().box1_MouseDown(40, 4);  // the middle button does nothing
        EXPECT_EQ(game->BlockUp, 3);
        EXPECT_EQ(game->BlockRow, 7);
        well().box1_MouseDown(40, 2);  // the drop: down to row 2, then one tick
        EXPECT_EQ(game->BlockRow, 1);
    }
}

TEST_F(MainInput, TheBareWellTurnsTheBlockUnderMouseControlOnly) {
    FallingBlockAt(8, 4);
    well().center_MouseDown(1, 0, 0);
    well().center_DblClick();
    EXPECT_EQ(game->BlockUp, 3);  // keyboard control: nothing
    game->Control(1);
    well().center_MouseDown(2, 0, 0);
    EXPECT_EQ(game->BlockUp, 3);  // the right button: nothing
    well().center_MouseDown(1, 0, 0);
    EXPECT_EQ(game->BlockRight, 3);
    well().center_DblClick();  // twice more: three quarter turns in all
    EXPECT_EQ(game->BlockLeft, 3);
}

TEST_F(MainInput, APressOnTheBackgroundClosesEverythingAndWritesTheOptions) {
    for (int16_t control : {0, 1}) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::to_string(control) + " " + std::to_string(button));
            std::filesystem::remove(dir + "/OPTIONS.TXT");
            FallingBlockAt(8, 4);
            game->Control(control);
            Pause();
            screen->topTen().Show();
            screen->Message2().Show();
            screen->Message3().Show();
            screen->options().Show();
            visual->EnableGameOver();
            MoveTo(Middle(visual->hotSpot(Item::Exit)));
            MoveTo(Middle(visual->hotSpot(Item::Scores)));
            ClickAt(Background, button);
            EXPECT_FALSE(visual->pause().Visible());
            EXPECT_EQ(game->Paused(), 0);
            for (const Window* w : std::initializer_list<const Window*>{&screen->topTen(), &screen->Message2(),
                                                                        &screen->Message3(), &screen->options()}) {
                EXPECT_FALSE(w->Visible());
            }
            EXPECT_FALSE(Lit(Item::Scores));
            EXPECT_FALSE(visual->gameOver().Visible());
            EXPECT_FALSE(visual->gameOverTimer().Enabled());
            EXPECT_TRUE(FileExists("OPTIONS.TXT"));
            // Only the left button under mouse control turns the block; the pause it
            // ended first is not what the turn ends.
            const bool turned = control == 1 && button == Qt::LeftButton;
            EXPECT_EQ(game->BlockRight, turned ? 3 : 1);
        }
    }
}

TEST_F(MainInput, TheBackgroundPressPutsOutOnlyTheScoresBall) {
    MoveTo(Middle(visual->caption(Item::Help)));
    ClickAt(Background);
    EXPECT_TRUE(Lit(Item::Help));
}

TEST_F(MainInput, UnderMouseControlADoubleClickOnTheBackgroundTurnsThreeTimes) {
    FallingBlockAt(8, 4);
    game->Control(1);
    DoubleClickAt(Background);
    EXPECT_EQ(game->BlockLeft, 3);  // right, down, left: three quarter turns
    game->Control(0);
    DoubleClickAt(Background);
    EXPECT_EQ(game->BlockLeft, 3);
}

TEST_F(MainInput, PressesOnTheTitleAndScoreLabelsAreNotTheBackgrounds) {
    for (const char* name : {"txtZirna", "txtKovel", "Txtscore", "score", "txtLevel", "level", "txtHiScore",
                             "hiscore"}) {
        auto* label = visual->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        ClickAt(Middle(*label));
        EXPECT_FALSE(FileExists("OPTIONS.TXT")) << name;
    }
}

TEST_F(MainInput, BeforeTheFirstGameAndAfterAGameOverTheWellsPlaceIsBackground) {
    ClickAt(InWell(150, 200));  // the well is hidden: its photograph is the backdrop's
    EXPECT_TRUE(FileExists("OPTIONS.TXT"));
    std::filesystem::remove(dir + "/OPTIONS.TXT");
    visual->StartClick();
    ClickAt(InWell(150, 200));
    EXPECT_FALSE(FileExists("OPTIONS.TXT"));  // the live well takes its own presses
    visual->center().SetEnabled(false);       // as the game over leaves it
    ClickAt(InWell(150, 200));
    EXPECT_TRUE(FileExists("OPTIONS.TXT"));
}

TEST_F(MainInput, AClickOnThePauseSignEndsThePauseAndRestartsTheTick) {
    FallingBlockAt(8, 4);
    visual->Timer1().SetEnabled(false);
    well().pause_Click();  // no pause: nothing
    EXPECT_FALSE(visual->Timer1().Enabled());
    Pause();
    well().pause_Click();
    EXPECT_FALSE(visual->pause().Visible());
    EXPECT_EQ(game->Paused(), 0);
    EXPECT_TRUE(visual->Timer1().Enabled());
}

TEST_F(MainInput, TheTimersDriveTheTickTheCursorAndTheEndOfTheGameOverSign) {
    visual->StartClick();
    visual->Timer1().SetInterval(20);
    (void)QTest::qWaitFor([&] { return game->GameState == Falling; }, 2000);  // however loaded the machine
    EXPECT_EQ(game->GameState, Falling);  // the first tick brought a block
    visual->Timer1().SetEnabled(false);

    GameOverWithNameWaiting();
    QTest::qWait(2200);
    EXPECT_FALSE(visual->gameOver().Visible());
    EXPECT_FALSE(visual->gameOverTimer().Enabled());  // once per game over
    EXPECT_TRUE(Shown(screen->topTen()));
    EXPECT_TRUE(screen->topTen().EnterYourName().Visible());
    EXPECT_TRUE(visual->CursorTimer().Enabled());
}

}  // namespace

}  // namespace zk
