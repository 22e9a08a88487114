// The main window's routing of keys, mouse buttons and timer ticks to the controller.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "app/Platform.h"
#include "app/Startup.h"
#include "app/logic.h"
#include "view/main/QtWindowSet.h"
#include "view/main/VisualForm.h"
#include "view/panels/Message3Form.h"
#include "view/playfield/WellGeometry.h"

namespace zk {

namespace {

// The key codes the window looks at.
enum : int16_t { KeyEnter = 13, KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40 };

int16_t KeyCodeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyEnter;
        case Qt::Key_Escape: return KeyEscape;
        case Qt::Key_Left: return KeyLeft;
        case Qt::Key_Up: return KeyUp;
        case Qt::Key_Right: return KeyRight;
        case Qt::Key_Down: return KeyDown;
        default: return 0;
    }
}

constexpr int16_t MouseControl = 1;

}  // namespace

// The pixels 0 to 41 from the well's left edge are column 1, 42 to 83 column 2, and so
// on; a point left of the well (a drag with the button held) rounds down to 0 or less.
int16_t ColumnAt(double twipsFromLeft) {
    const double column = std::floor(twipsFromLeft / (well::kPitch * Startup::TwipsX)) + 1;
    return static_cast<int16_t>(std::clamp(column, -32768.0, 32767.0));
}

// ---- Keys ---------------------------------------------------------------------------

// A key raises the key-down event first and, when it yields characters, a character
// event for each of them.
void VisualForm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (isHidden()) {
        // Typed ahead of the way out, while this window still had the keys: it is the exit
        // screen's, whose panel holds them now (Enter there ends the program).
        Message3Form& info = windows_.message3Form();
        if (info.isVisible()) QApplication::sendEvent(info.focusWidget() ? info.focusWidget() : &info, event);
        return;
    }
    Form_KeyDown(KeyCodeOf(event->key()));
    for (const QChar c : event->text()) {
        const std::string code = ToCp1252(QString(c));
        // A character that Windows-1252 lacks is no key of the game.
        if (code.size() != 1 || FromCp1252(code) != QString(c)) continue;
        Form_KeyPress(static_cast<int16_t>(static_cast<unsigned char>(code[0])));
    }
}

void VisualForm::Form_KeyDown(int16_t KeyCode) {
    switch (KeyCode) {
        case KeyUp: logic_->RotateKeyPressed(); break;
        case KeyDown: logic_->DownKeyPressed(); break;
        case KeyLeft: logic_->LeftKeyPressed(); break;
        case KeyRight: logic_->RightKeyPressed(); break;
        case KeyEnter: logic_->ReturnPressed(); break;
        case KeyEscape:
            if (Startup::Language != "E") break;
            if (platform_.MessageYesNo("Do you really want to quit Zirna Kovel", "System message") == kAnswerYes) {
                logic_->ExitPressed();
            } else if (isVisible()) {
                TakeKeys();  // the closed box leaves no window with the keys
            }
            break;
        default: break;
    }
}

void VisualForm::Form_KeyPress(int16_t KeyAscii) {
    int16_t code = KeyAscii;  // the controller gets a copy; the event's code stays
    logic_->KeyPressed(code);
}

// ---- The window's background ----------------------------------------------------------

void VisualForm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Form_MouseDown(ButtonCode(event->button()));
}

// The second press of a left double click raises the double click in place of a press;
// for the other buttons it is a press like the first.
void VisualForm::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        Form_DblClick();
    } else {
        Form_MouseDown(ButtonCode(event->button()));
    }
}

// A press on the background closes every panel, ends a pause and takes the GAME OVER
// sign away, and writes the options file.
void VisualForm::Form_MouseDown(int16_t Button) {
    ClearPause();
    windows_.topTen().Hide();
    windows_.Message2().Hide();
    litBall(texts::MenuItem::Scores).hide();
    windows_.Message3().Hide();
    DisableGameOverGivingUpEntry();
    logic_->ReturnPressedInOptions();
    if (logic_->Control() == MouseControl && Button == kLeftButton) logic_->RotateKeyPressed();
}

void VisualForm::Form_DblClick() {
    if (logic_->Control() != MouseControl) return;
    logic_->RotateKeyPressed();
    logic_->RotateKeyPressed();
}

// ---- The well and the pictures in it --------------------------------------------------

void VisualForm::center_MouseDown(int16_t button, int32_t, int32_t) {
    if (logic_->Control() == MouseControl && button == kLeftButton) logic_->RotateKeyPressed();
}

void VisualForm::center_MouseMove(int16_t, int32_t x, int32_t) {
    if (logic_->Control() == MouseControl) logic_->MouseToCol(ColumnAt(x));
}

void VisualForm::center_DblClick() {
    if (logic_->Control() != MouseControl) return;
    logic_->RotateKeyPressed();
    logic_->RotateKeyPressed();
}

void VisualForm::boxtemp1_MouseDown(int16_t button) {
    if (button == kLeftButton) logic_->RotateKeyPressed();
    if (button == kRightButton) logic_->DownKeyPressed();
}

void VisualForm::boxtemp1_DblClick() { logic_->RotateKeyPressed(); }

void VisualForm::box1_MouseDown(int16_t, int16_t button) {
    if (button == kLeftButton) logic_->RotateKeyPressed();
    if (button == kRightButton) logic_->DownMousePressed();
}

// The quadrant's own left edge decides, not the pointer: a cell's left and right
// quadrants both give its column.
void VisualForm::box1_MouseMove(int16_t, int32_t left) { logic_->MouseToCol(ColumnAt(left)); }

void VisualForm::box1_DblClick(int16_t) { logic_->RotateKeyPressed(); }

void VisualForm::pause_Click() {
    if (!pause().Visible()) return;
    ClearPause();
    Timer1_.SetEnabled(true);
}

// ---- Timers ---------------------------------------------------------------------------

void VisualForm::Timer1_Timer() { logic_->Timer(); }
void VisualForm::CursorTimer_Timer() { logic_->CursorTimer(); }

void VisualForm::gameOverTimer_Timer() {
    DisableGameOver();
    logic_->InputName();
}

}  // namespace zk
