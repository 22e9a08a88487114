#include "view/main/BlackForm.h"

#include <QCloseEvent>
#include <QPainter>

#include "assets/Pictures.h"
#include "platform/Controls.h"
#include "platform/WindowHints.h"

namespace zk {

namespace {

// An image that shows its picture as it is. The backdrop is disabled so that it takes no
// input, and a disabled label would show its picture greyed.
class PlainImage : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap());
    }
};

}  // namespace

BlackForm::BlackForm() : zkLogo_(new PlainImage(this)) {
    setObjectName(QStringLiteral("black"));
    // Below every other window also where a window manager raises what is clicked.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnBottomHint);
    setWindowTitle(QStringLiteral("Zirna Kovel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setEnabled(false);
    resize(802, 577);
    zkLogo_->setObjectName(QStringLiteral("zkLogo"));
    zkLogo_->setPixmap(assets::Pixmap("zkLogo"));
    zkLogo_->resize(347, 165);
    // One entry in a taskbar, the main window's: the backdrop is no window to go to.
    LeaveOutOfTaskbars(*this);
}

// showFullScreen() needs a window manager; the backdrop is simply sized to the screen.
void BlackForm::Show() { show(); }

void BlackForm::SetLeft(int32_t twips) { move(PixelsX(twips), y()); }
void BlackForm::SetTop(int32_t twips) { move(x(), PixelsY(twips)); }
void BlackForm::SetWidth(int32_t twips) { resize(PixelsX(twips), height()); }
void BlackForm::SetHeight(int32_t twips) { resize(width(), PixelsY(twips)); }
int32_t BlackForm::LogoWidth() const { return TwipsFromPixelsX(zkLogo_->width()); }
int32_t BlackForm::LogoHeight() const { return TwipsFromPixelsY(zkLogo_->height()); }
void BlackForm::SetLogoLeft(int32_t twips) { zkLogo_->move(PixelsX(twips), zkLogo_->y()); }
void BlackForm::SetLogoTop(int32_t twips) { zkLogo_->move(zkLogo_->x(), PixelsY(twips)); }

// The backdrop stays until the program ends; a window manager may not close it.
void BlackForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (onCloseRequest) onCloseRequest();
}

}  // namespace zk
