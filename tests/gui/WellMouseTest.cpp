// Which element of the well takes a mouse event, and what its handler is given.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "tests/gui/WellTest.h"
#include "view/playfield/WellMouse.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

// Sends Qt mouse events to a WellView inside a parent window and checks which handler call comes
// out, with what index, button and position. The fixture installs RecordingMouse as the handler,
// so a test paints elements, sends events and compares the recorded calls, in order, as text. The
// helpers build events by hand and deliver them straight to the well; the disabled-well test uses
// QTest instead and counts what reaches the Backdrop behind. Releases have no callback, so they
// show just through what they end, such as a held press or a click on the pause sign.
class RecordingMouse : public WellMouse {
public:
    Lines calls;
    void center_MouseDown(int16_t b, int32_t x, int32_t y) override { calls.push_back(Call("center_MouseDown", b, x, y)); }
    void center_MouseMove(int16_t b, int32_t x, int32_t y) override { calls.push_back(Call("center_MouseMove", b, x, y)); }
    void center_DblClick() override { calls.push_back("center_DblClick"); }
    void boxtemp1_MouseDown(int16_t b) override { calls.push_back(Call("boxtemp1_MouseDown", b)); }
    void boxtemp1_DblClick() override { calls.push_back("boxtemp1_DblClick"); }
    void box1_MouseDown(int16_t i, int16_t b) override { calls.push_back(Call("box1_MouseDown", i, b)); }
    void box1_MouseMove(int16_t i, int32_t left) override { calls.push_back(Call("box1_MouseMove", i, left)); }
    void box1_DblClick(int16_t i) override { calls.push_back(Call("box1_DblClick", i)); }
    void pause_Click() override { calls.push_back("pause_Click"); }
};

// The main window's stand-in: it sees what the well lets through.
class Backdrop : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class WellMouseTest : public WellFixture {
protected:
    // The well holds a raw pointer to this handler, so it must outlive the window; TearDown
    // destroys the window while the fixture's members still exist.
    RecordingMouse mouse;
    std::unique_ptr<Backdrop> window;
    // A child of window, which deletes it, so it dangles after window.reset(). The base fixture's
    // own well stays empty in these tests.
    WellView* w = nullptr;

    void SetUp() override {
        WellFixture::SetUp();
        // Set before InitCells, which takes the cells' style from this option.
        game->BlockType(0);
        window = std::make_unique<Backdrop>();
        window->resize(640, 480);
        w = new WellView(window.get(), platform);
        w->SetLogic(*game);
        w->InitCells();
        w->SetMouseHandler(&mouse);
        w->SetVisible(true);
        w->SetEnabled(true);
        window->show();
    }
    void TearDown() override {
        // Takes the well down with it, before the base fixture that supplied game and platform is
        // torn down.
        window.reset();
        WellFixture::TearDown();
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        // Delivered directly to the well, with no window-system hit test, so points outside its
        // rectangle can be sent too.
        QApplication::sendEvent(w, &e);
    }
    void Press(QPoint at, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, at, b, b); }
    // Qt reports the buttons still down after the event, so a release has none held while a press
    // includes its own button.
    void Release(QPoint at, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, at, b, Qt::NoButton); }
    // A move has no changed button; the number the handler gets comes from the held set, 0 when
    // nothing is down.
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) { Send(QEvent::MouseMove, at, Qt::NoButton, held); }
    // Follows Qt's own order: the second press arrives as MouseButtonDblClick in place of a
    // MouseButtonPress, and a release follows it.
    void DoubleClick(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        Press(at, b);
        Release(at, b);
        Send(QEvent::MouseButtonDblClick, at, b, b);
        Release(at, b);
    }
    // The control index a handler is given: the cell's base plus the quadrant number 1 to 4. Cell
    // (3,3) has base 96, so its top-right quadrant is 98.
    static int16_t Index(int iY, int iX, int q) {
        return static_cast<int16_t>(well::CellBase(static_cast<int16_t>(iY), static_cast<int16_t>(iX)) + q);
    }
};

// A twip is a fifteenth of a pixel here: (100,200) becomes (1500,3000). Left, right and middle
// arrive as 1, 2 and 4.
TEST_F(WellMouseTest, TheBareWellGetsPressesAndMovesInTwips) {
    Press({100, 200});
    Release({100, 200});
    Move({293, 5});
    Press({10, 10}, Qt::RightButton);
    Release({10, 10}, Qt::RightButton);
    Press({10, 10}, Qt::MiddleButton);
    Release({10, 10}, Qt::MiddleButton);
    EXPECT_EQ(mouse.calls, (Lines{"center_MouseDown(1,1500,3000)", "center_MouseMove(0,4395,75)",
                                  "center_MouseDown(2,150,150)", "center_MouseDown(4,150,150)"}));
    EXPECT_EQ(window->presses, 0);  // the main window's background press does not run
}

TEST_F(WellMouseTest, AShownPictureTakesTheEventsOverItsOwnArea) {
    w->PaintChange(3, 3, 3, 1, 1, 3);  // quadrants at x 86..125, y 298..337
    w->PaintTemp(10, 4, 3, 1, 1, 3);   // at (128, 4)
    w->PaintLaserCorr(3, 3, 3);        // at (126, 306), 2 x 4
    const QPoint rightHalf(86 + 25, 298 + 5), leftLower(86 + 3, 298 + 30);
    Press(rightHalf);
    Release(rightHalf);
    // The move reports the quadrant's left edge in twips, not the pointer: x 111 lies in the
    // quadrant starting at 106, giving 1590.
    Move(rightHalf);
    Move(leftLower);
    Press(leftLower, Qt::RightButton);
    Release(leftLower, Qt::RightButton);
    // The falling block covers x 128..167, y 4..43, and its handler gets the button without a
    // position.
    Press({130, 30}, Qt::RightButton);
    Release({130, 30}, Qt::RightButton);
    Press({126, 307});  // the laser piece swallows it
    Release({126, 307});
    Press({125, 340});  // an empty cell is bare well
    Release({125, 340});
    EXPECT_EQ(mouse.calls,
              (Lines{Call("box1_MouseDown", Index(3, 3, 2), 1), Call("box1_MouseMove", Index(3, 3, 2), 106 * 15),
                     Call("box1_MouseMove", Index(3, 3, 3), 86 * 15), Call("box1_MouseDown", Index(3, 3, 3), 2),
                     "boxtemp1_MouseDown(2)", "center_MouseDown(1,1875,5100)"}));
    // Hidden pictures give their area back to the well.
    mouse.calls.clear();
    w->Remove(3, 3);
    w->RemoveTemp();
    w->ClearBugLasers();
    // The same three points now count from the well's own corner, so (111,303) gives (1665,4545).
    for (QPoint at : {rightHalf, QPoint(130, 30), QPoint(126, 307)}) {
        Press(at);
        Release(at);
    }
    EXPECT_EQ(mouse.calls, (Lines{"center_MouseDown(1,1665,4545)", "center_MouseDown(1,1950,450)",
                                  "center_MouseDown(1,1890,4605)"}));
}

TEST_F(WellMouseTest, ThePauseSignTakesClicksOverItsArea) {
    w->PaintTemp(6, 4, 3, 1, 1, 3);  // under the sign
    w->pause().SetVisible(true);
    // The sign spans x 48..247, y 112..311 and the block x 128..167, y 172..211; both contain
    // (140,200) and the sign wins.
    EXPECT_EQ(w->ElementAt({140, 200}), (WellView::Hit{WellView::Element::Pause, 0}));
    Press({140, 200});
    Move({141, 201}, Qt::LeftButton);
    Release({141, 201});
    EXPECT_EQ(mouse.calls, Lines{"pause_Click"});
    // Released off the sign: no click.
    Press({140, 200});
    Release({20, 20});
    EXPECT_EQ(mouse.calls, Lines{"pause_Click"});
    w->pause().SetVisible(false);
    // Hiding the sign uncovers the block, which was there all along.
    EXPECT_EQ(w->ElementAt({140, 200}), (WellView::Hit{WellView::Element::Boxtemp1, 0}));
    w->gameOver().SetVisible(true);  // shown, it swallows everything over its area
    Press({140, 200});
    Release({140, 200});
    EXPECT_EQ(mouse.calls, Lines{"pause_Click"});
}

TEST_F(WellMouseTest, AHeldButtonKeepsTheMovesWithTheElementThatTookThePress) {
    Press({50, 100});
    Move({-50, 100}, Qt::LeftButton);
    // Beyond the well's 297 x 424 pixels, yet still reported, with coordinates that are not
    // clamped.
    Move({400, 500}, Qt::LeftButton);
    Release({400, 500});
    // No button is held any more, so the button number drops to 0.
    Move({400, 500});
    EXPECT_EQ(mouse.calls, (Lines{"center_MouseDown(1,750,1500)", "center_MouseMove(1,-750,1500)",
                                  "center_MouseMove(1,6000,7500)", "center_MouseMove(0,6000,7500)"}));
    mouse.calls.clear();
    w->PaintChange(1, 2, 1, 1, 3, 3);
    Press({46, 390}, Qt::RightButton);
    Move({200, 100}, Qt::RightButton);  // over the bare well, still the Quadrant's
    Release({200, 100}, Qt::RightButton);
    // After the release the element is chosen by position again, hence the bare well.
    Move({200, 100});
    EXPECT_EQ(mouse.calls, (Lines{Call("box1_MouseDown", Index(1, 2, 1), 2), Call("box1_MouseMove", Index(1, 2, 1), 44 * 15),
                                  "center_MouseMove(0,3000,1500)"}));
}

TEST_F(WellMouseTest, TheSecondLeftPressOnTheSameElementIsADoubleClick) {
    w->PaintChange(2, 5, 3, 3, 3, 3);
    w->PaintTemp(10, 4, 3, 1, 1, 3);
    DoubleClick({20, 20});
    DoubleClick({131, 10});
    DoubleClick({171, 341});
    DoubleClick({20, 20}, Qt::RightButton);  // the right button presses twice
    // A left pair gives MouseDown then DblClick on the same element; the second press adds no
    // second MouseDown.
    EXPECT_EQ(mouse.calls,
              (Lines{"center_MouseDown(1,300,300)", "center_DblClick", "boxtemp1_MouseDown(1)", "boxtemp1_DblClick",
                     Call("box1_MouseDown", Index(2, 5, 1), 1), Call("box1_DblClick", Index(2, 5, 1)),
                     "center_MouseDown(2,300,300)", "center_MouseDown(2,300,300)"}));
    // The block moved away between the presses: the second lands on the bare well.
    mouse.calls.clear();
    Press({131, 10});
    Release({131, 10});
    // Row 9 starts at y 46, so the block no longer covers (131,10).
    w->MoveTemp(9, 4);
    Send(QEvent::MouseButtonDblClick, {131, 10}, Qt::LeftButton, Qt::LeftButton);
    Release({131, 10});
    EXPECT_EQ(mouse.calls, (Lines{"boxtemp1_MouseDown(1)", "center_MouseDown(1,1965,150)"}));
    // A double click on the pause sign makes one click.
    mouse.calls.clear();
    w->pause().SetVisible(true);
    DoubleClick({140, 200});
    EXPECT_EQ(mouse.calls, Lines{"pause_Click"});
}

TEST_F(WellMouseTest, ADisabledWellTakesNoMouseInput) {
    w->PaintTemp(10, 4, 3, 1, 1, 3);
    w->SetEnabled(false);
    // QTest is used so that Qt passes the event a disabled widget does not handle on to its
    // parent.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(131, 10));
    QTest::mouseMove(w, QPoint(60, 60));
    EXPECT_TRUE(mouse.calls.empty());
    EXPECT_EQ(window->presses, 2);  // the presses fall through to the window's background
    w->SetEnabled(true);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(131, 10));
    // Enabling is enough to restore input; the handler and the painted block were kept.
    EXPECT_EQ(mouse.calls, Lines{"boxtemp1_MouseDown(1)"});
}

}  // namespace

}  // namespace zk
