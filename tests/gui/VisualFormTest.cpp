// The main window and the backdrop as start-up leaves them, and the way out.
#include <QPointer>
#include <QPushButton>

#include "assets/Cursors.h"
#include "assets/Pictures.h"

#include "tests/gui/MainTest.h"

namespace zk {

namespace {

using Item = texts::MenuItem;

// Checks the main window's geometry, stacking, focus and closing by driving real Qt widgets and
// reading back their state. Most tests call Start() and then work through visual and screen. Those
// that watch start-up itself build the QtWindowSet first, install a hook or read a form, and only
// then create the logic object, because its constructor runs the start-up. The recorded calls in
// log and the quit flag of platform show what a step asked of the platform. L and At find widgets
// by object name and by position.
class VisualFormTest : public MainScreen {
protected:
    // The name must match a label's object name exactly, including case, because the pointer found
    // is dereferenced at once.
    QLabel& L(const char* name) { return *visual->findChild<QLabel*>(QString::fromLatin1(name)); }
    // Takes window coordinates and gives the topmost visible child there, or null where only the
    // window itself lies. Hidden children are passed over, so the answer reveals both stacking
    // order and visibility.
    QWidget* At(QPoint p) { return visual->childAt(p); }
};

// Each position is half of what the screen leaves over: for 1024 by 768, (1024 - 640) / 2 = 192
// and (768 - 480) / 2 = 144. A screen smaller than the window gives a negative corner, as 600 by
// 400 does with (-20, -40), so the window is not clamped to the screen's edge.
TEST_F(VisualFormTest, TheWindowIsMade640By480AndCentredOnTheScreen) {
    const struct {
        int w, h;
        QPoint at;
    } screens[] = {{800, 600, {80, 60}}, {1024, 768, {192, 144}}, {640, 480, {0, 0}}, {3000, 1000, {1180, 260}},
                   {600, 400, {-20, -40}}};
    for (const auto& s : screens) {
        platform.screenWidthPx = s.w;
        platform.screenHeightPx = s.h;
        // The screen size has to be set before this point. A new set for each size makes the form
        // load again instead of keeping the place worked out for the previous screen.
        screen = std::make_unique<QtWindowSet>(platform);
        VisualForm& v = screen->visualForm();  // its first use loads it
        EXPECT_EQ(v.size(), QSize(640, 480));
        EXPECT_EQ(v.pos(), s.at) << s.w << "x" << s.h;
        // The information panel exists from this load on, unseen, at its first place.
        EXPECT_EQ(screen->message3Form().pos(), QPoint(232, 32));
        EXPECT_FALSE(screen->message3Form().isVisible());
    }
}

TEST_F(VisualFormTest, AfterStartUpTheMenuAndScorePanelShowOnTheBackdrop) {
    Start();
    EXPECT_TRUE(visual->isVisible());
    EXPECT_TRUE(visual->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(visual->well().isVisible());
    EXPECT_FALSE(visual->well().isEnabled());
    EXPECT_EQ(L("score").text(), "0");
    EXPECT_EQ(L("level").text(), "0");
    EXPECT_EQ(L("hiscore").text(), "100");
    // isHidden() reads the ball's own state. isVisible() would also be false if merely a parent
    // were hidden, so it would prove less here.
    for (int i = 0; i < texts::MenuItemCount; ++i) EXPECT_TRUE(visual->litBall(static_cast<Item>(i)).isHidden());
    EXPECT_FALSE(visual->Timer1().Enabled());
    EXPECT_FALSE(visual->CursorTimer().Enabled());
    EXPECT_FALSE(visual->gameOverTimer().Enabled());
    EXPECT_EQ(visual->Timer1().Interval(), 300);
    EXPECT_EQ(visual->CursorTimer().Interval(), 1000);
    EXPECT_EQ(visual->gameOverTimer().Interval(), 2000);
    // The panels are placed over the well: 165.2 and 26 pixels from the window's corner.
    for (QWidget* panel : std::initializer_list<QWidget*>{&screen->optionsForm(), &screen->topTenForm(),
                                                          &screen->message2Form(), &screen->message3Form()}) {
        // The well's offset is added to the window's own corner, (192, 144) on the 1024 by 768
        // screen, which gives (357, 170) in screen coordinates. The fraction of 165.2 is dropped.
        EXPECT_EQ(panel->pos(), QPoint(192 + 165, 144 + 26));
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(VisualFormTest, TheLabelsHaveTheirBoxesFontsAndColours) {
    Start();
    const struct {
        const char* name;
        QRect box;
        int pixels;
        QColor colour;
    } labels[] = {
        {"txtZirna", {9, 28, 140, 40}, 29, {192, 0, 0}},      {"txtKovel", {6, 63, 148, 40}, 29, {0, 0, 128}},
        {"Txtscore", {473, 62, 160, 40}, 29, {192, 192, 255}}, {"score", {500, 100, 107, 41}, 21, {255, 255, 192}},
        {"txtLevel", {473, 158, 160, 40}, 29, {192, 0, 0}},    {"level", {500, 195, 107, 41}, 21, {255, 255, 192}},
        {"txtHiScore", {473, 246, 160, 54}, 29, {255, 128, 0}}, {"hiscore", {500, 282, 107, 41}, 21, {255, 255, 192}},
    };
    for (const auto& l : labels) {
        QLabel& label = L(l.name);
        EXPECT_EQ(label.geometry(), l.box) << l.name;
        EXPECT_EQ(label.font().pixelSize(), l.pixels) << l.name;
        EXPECT_TRUE(label.font().bold()) << l.name;
        EXPECT_EQ(label.font().family(), "Comic Neue") << l.name;
        EXPECT_EQ(label.palette().color(QPalette::WindowText), l.colour) << l.name;
        // Without a filled background the picture behind the label stays visible around the
        // letters.
        EXPECT_FALSE(label.autoFillBackground()) << l.name;
        EXPECT_TRUE(label.alignment() & Qt::AlignHCenter) << l.name;
    }
    // The menu captions differ from the labels above: smaller, not bold and aligned to the left.
    // One caption stands for the six here.
    const MenuControl& start = visual->caption(Item::Start);
    EXPECT_EQ(start.font().pixelSize(), 16);
    EXPECT_FALSE(start.font().bold());
    EXPECT_EQ(start.palette().color(QPalette::WindowText), QColor(255, 255, 192));
    EXPECT_TRUE(start.alignment() & Qt::AlignLeft);
}

// Stacking is tested through hit-testing: where two widgets overlap, childAt names the upper one.
// From the bottom up the order is lit ball, hot spot and caption, so lighting a ball must not take
// the mouse away from its hot spot.
TEST_F(VisualFormTest, HotSpotsLieOverCaptionsAndCaptionsOverTheLitBalls) {
    Start();
    const struct {
        Item item;
        QRect caption, hotSpot, ball;
    } menu[] = {
        {Item::Start, {57, 178, 97, 27}, {18, 174, 38, 36}, {8, 167, 49, 51}},
        {Item::Options, {57, 237, 99, 27}, {18, 232, 38, 36}, {12, 226, 45, 50}},
        {Item::Info, {57, 292, 101, 27}, {18, 285, 37, 36}, {8, 280, 51, 51}},
        {Item::Scores, {57, 348, 101, 27}, {18, 342, 38, 36}, {8, 336, 49, 51}},
        {Item::Exit, {57, 405, 98, 27}, {17, 399, 40, 36}, {8, 393, 51, 51}},
        {Item::Help, {543, 409, 103, 27}, {502, 403, 39, 36}, {497, 397, 45, 50}},
    };
    for (const auto& m : menu) {
        SCOPED_TRACE(static_cast<int>(m.item));
        EXPECT_EQ(visual->caption(m.item).geometry(), m.caption);
        EXPECT_EQ(visual->hotSpot(m.item).geometry(), m.hotSpot);
        EXPECT_EQ(visual->litBall(m.item).geometry(), m.ball);
        EXPECT_TRUE(m.ball.contains(m.hotSpot));
        // The ball has to be shown first, since a hidden one would be skipped and the next check
        // would pass whatever the stacking order.
        visual->litBall(m.item).show();
        EXPECT_EQ(At(m.hotSpot.center()), &visual->hotSpot(m.item));
        // One pixel inside the ball's corner is still outside the hot spot. For Start that is (9,
        // 168), while the hot spot begins at (18, 174), so the ball itself must answer.
        EXPECT_EQ(At(m.ball.topLeft() + QPoint(1, 1)), &visual->litBall(m.item));
        visual->litBall(m.item).hide();
        EXPECT_EQ(At(m.ball.topLeft() + QPoint(1, 1)), nullptr);  // the backdrop
        for (const QWidget* c : {static_cast<QWidget*>(&visual->caption(m.item)), static_cast<QWidget*>(&visual->hotSpot(m.item)),
                                 static_cast<QWidget*>(&visual->litBall(m.item))}) {
            EXPECT_EQ(c->cursor().shape(), assets::GameCursor("cursor-hand").shape());
            // Cursors made from a bitmap share one shape value, so the hot spot is compared as
            // well to tell them apart.
            EXPECT_EQ(c->cursor().hotSpot(), assets::GameCursor("cursor-hand").hotSpot());
        }
    }
    // Where the captions of Info and Exit overlap their lit balls, the caption is on top.
    visual->litBall(Item::Info).show();
    // The Info ball spans x 8 to 58 and its caption starts at 57, so the two share columns 57 and
    // 58. The point lies in that strip and right of the hot spot, which ends at 54.
    EXPECT_EQ(At({57, 300}), &visual->caption(Item::Info));
    visual->litBall(Item::Exit).show();
    EXPECT_EQ(At({58, 410}), &visual->caption(Item::Exit));
}

TEST_F(VisualFormTest, TheBackdropCoversTheScreenWithTheLogoUntilTheOptionsAreRead) {
    WriteFile("OPTIONS.TXT", " 1 \r\n 1 \r\n 0 \r\n 0 \r\nE\r\n");
    screen = std::make_unique<QtWindowSet>(platform);
    BlackForm& black = screen->blackForm();
    bool logoShownWhileReading = false;
    // The hook must be in place before the logic object is created, because the logo is up only
    // while that constructor runs. The flag latches, so later pumps with the logo hidden do not
    // clear it.
    platform.onPump = [&] {
        // The first pump of start-up comes right after the backdrop is shown.
        if (!logoShownWhileReading) logoShownWhileReading = black.isVisible() && !black.zkLogo().isHidden();
    };
    game = std::make_unique<logic>(platform, *screen);
    EXPECT_TRUE(logoShownWhileReading);
    EXPECT_EQ(black.geometry(), QRect(0, 0, 1024, 768));
    // QRect::center() rounds to whole pixels, so the middle of 1024 may come out one off from 512.
    EXPECT_NEAR(black.zkLogo().geometry().center().x(), 512, 1);
    EXPECT_NEAR(black.zkLogo().geometry().center().y(), 384, 1);
    EXPECT_TRUE(black.zkLogo().isHidden());
    EXPECT_TRUE(black.isVisible());
    EXPECT_FALSE(black.isEnabled());  // it takes no mouse or key input
    EXPECT_TRUE(black.windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

// The backdrop takes no input, yet its logo shows in its own colours, not greyed.
TEST_F(VisualFormTest, TheLogoOnTheBackdropShowsPixelForPixelThePicture) {
    screen = std::make_unique<QtWindowSet>(platform);
    BlackForm& black = screen->blackForm();
    QImage shown;
    QRect logoBox;
    platform.onPump = [&] {
        // Only the first pump with the logo up is captured. Once shown holds an image, later pumps
        // leave it alone.
        if (!shown.isNull() || !black.isVisible() || black.zkLogo().isHidden()) return;
        logoBox = black.zkLogo().geometry();
        // Both images are brought to the same 32-bit format, so that a difference in storage or
        // alpha does not count as a difference in colour.
        shown = black.grab(logoBox).toImage().convertToFormat(QImage::Format_RGB32);
    };
    game = std::make_unique<logic>(platform, *screen);
    ASSERT_FALSE(shown.isNull()) << "the logo never showed while the game started";
    EXPECT_FALSE(black.isEnabled());
    const QImage picture = assets::Picture("zkLogo").convertToFormat(QImage::Format_RGB32);
    // The sizes must agree before the loops, which use the picture's bounds to index both images.
    ASSERT_EQ(shown.size(), picture.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (shown.pixel(x, y) == picture.pixel(x, y)) continue;
            // The count goes up for each differing pixel, but the place is kept for the first
            // alone, to be named in the failure message.
            if (differing++ == 0) first = {x, y};
        }
    }
    // The message is built only on failure, so first is then a real pixel and not its initial (-1,
    // -1).
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y() << ": shown "
                            << QColor(shown.pixel(first)).name().toStdString() << ", picture "
                            << QColor(picture.pixel(first)).name().toStdString();
}

TEST_F(VisualFormTest, TheMainWindowHoldsTheKeysAfterStartUp) {
    Start();
    EXPECT_EQ(visual->focusPolicy(), Qt::StrongFocus);
    // Activation comes from the window system some time after showing, so this waits in steps of
    // 10 ms, for about a second at most, while events are handled.
    for (int i = 0; i < 100 && QApplication::activeWindow() != visual; ++i) QTest::qWait(10);
    EXPECT_EQ(QApplication::activeWindow(), visual);
    for (QWidget* child : visual->findChildren<QWidget*>()) {
        // findChildren searches the whole tree, and the panels are children of the main window. A
        // widget inside a panel reports that panel as its window and is skipped too.
        if (child->window() != visual) continue;  // the panels are windows of their own
        // A child that accepted focus could take the keys from the main window after a click or
        // Tab.
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
    }
}

TEST_F(VisualFormTest, TheWayOutShowsTheInformationAloneOnBlackAndItsButtonEnds) {
    const std::pair<const char*, const char*> words[] = {{"E", "Exit"}, {"G", "Beenden"}, {"I", "Esci"}};
    for (auto [letter, word] : words) {
        SCOPED_TRACE(letter);
        // The language letter is the fifth line of the options file. It must be written before
        // Start(), which reads it, and it decides the word on the button.
        WriteFile("OPTIONS.TXT", std::string(" 1 \r\n 1 \r\n 0 \r\n 0 \r\n") + letter + "\r\n");
        // The previous pass ended with quit set, which would make the later check for false fail.
        platform.quit = false;
        Start();
        // Removed after start-up, so that finding the file later proves that ExitClicked wrote it.
        std::filesystem::remove(dir + "/HI.SCO");
        // The information is already open when the way out begins, so this also covers leaving
        // with the panel on screen.
        screen->Message3().Show();
        visual->ExitClicked();
        // No game was played: the list is written all the same.
        EXPECT_TRUE(FileExists("HI.SCO"));
        EXPECT_FALSE(visual->isVisible());
        EXPECT_FALSE(visual->well().isVisible());
        EXPECT_TRUE(screen->blackForm().isVisible());
        EXPECT_TRUE(screen->message3Form().isVisible());
        EXPECT_EQ(log.Only({"ScreenPointer"}), std::vector<std::string>{"ScreenPointer(1)"});
        auto* button = screen->message3Form().findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(word));
        EXPECT_FALSE(platform.quit);

        // Emptied so that the order checked below contains nothing but what the button causes.
        log.Clear();
        button->click();
        EXPECT_TRUE(platform.quit);
        EXPECT_FALSE(screen->blackForm().isVisible());
        EXPECT_FALSE(screen->message3Form().isVisible());
        // The order matters here: the pointer changes, events are pumped once, and only then is
        // the program told to quit.
        EXPECT_EQ(log.Only({"ScreenPointer", "Pump", "Quit"}),
                  (std::vector<std::string>{"ScreenPointer(11)", "Pump", "Quit"}));
        // The logic object was built on the window set, so it goes first. Both are gone before the
        // next language starts afresh.
        game.reset();
        screen.reset();
    }
}

// Enter typed right after Exit reaches the main window, which had the keys then; by the
// time it is handled the main window is gone, and the key is the exit screen's.
TEST_F(VisualFormTest, EnterTypedAheadOfTheWayOutEndsTheProgram) {
    Start();
    visual->ExitClicked();
    ASSERT_TRUE(screen->message3Form().isVisible());
    Key(Qt::Key_Return, "\r");
    EXPECT_TRUE(platform.quit);
    EXPECT_FALSE(screen->message3Form().isVisible());
    EXPECT_FALSE(screen->blackForm().isVisible());
}

// The same button ends the program on the way out, so what it does depends on how the panel was
// opened. From the menu it must leave the main window up and quit unset.
TEST_F(VisualFormTest, TheInformationOpenedFromTheMenuOnlyHidesWithItsButton) {
    Start();
    visual->InfoClick();
    auto* button = screen->message3Form().findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_FALSE(screen->message3Form().isVisible());
    EXPECT_TRUE(visual->isVisible());
    EXPECT_FALSE(platform.quit);
}

TEST_F(VisualFormTest, AWindowManagersCloseRequestTakesTheWayOut) {
    Start();
    // close() only asks, and the form may refuse, which is why the backdrop is still visible
    // afterwards.
    screen->blackForm().close();  // the backdrop stays until the way out
    EXPECT_TRUE(screen->blackForm().isVisible());
    std::filesystem::remove(dir + "/HI.SCO");
    // The request leads to the same state as ExitClicked: list written, information shown. The
    // program has not quit yet, as that waits for the panel's button.
    visual->close();
    EXPECT_FALSE(visual->isVisible());
    EXPECT_TRUE(screen->message3Form().isVisible());
    EXPECT_TRUE(FileExists("HI.SCO"));
    EXPECT_FALSE(platform.quit);
}

// The main window owns its panels: they stand over it as its children and go with it,
// shown or not, when the windows go.
TEST_F(VisualFormTest, ThePanelsBelongToTheMainWindowAndGoWithIt) {
    Start();
    visual->Show();
    visual->InfoClick();
    ASSERT_TRUE(screen->message3Form().isVisible());
    // A QPointer turns null when its object is destroyed, so it can still be tested after the
    // windows go. The plain pointer visual would be left dangling.
    const QPointer<QWidget> main = visual;
    const QPointer<QWidget> panels[] = {&screen->optionsForm(), &screen->topTenForm(), &screen->message2Form(),
                                        &screen->message3Form()};
    // Checked while the windows still exist, as the panels are dereferenced here.
    for (const QPointer<QWidget>& panel : panels) EXPECT_EQ(panel->parentWidget(), visual);
    game.reset();
    screen.reset();
    EXPECT_TRUE(main.isNull());
    // Of the four panels, the information was opened just before and must go just like the others.
    for (const QPointer<QWidget>& panel : panels) EXPECT_TRUE(panel.isNull());
}

}  // namespace

}  // namespace zk
