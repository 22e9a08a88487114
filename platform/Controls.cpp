/*
 * Wraps Qt labels, boxes and timers in controls that take twips, RGB numbers and Windows-1252
 * bytes, and converts these at the border to Qt. The label and box setters store the raw value and
 * then rebuild the whole look or geometry from the stored fields, so they can be called in any
 * order. Captions can be held back for a pacer, which shows the latest one. Timer ticks ask
 * Application whether another handler is running before they reach the game's callback.
 */
#include "platform/Controls.h"

#include <QPainter>
#include <QPointer>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>

#include "app/Startup.h"
#include "platform/Application.h"

namespace zk {

QString FromCp1252(const std::string& bytes) {
    QStringDecoder decode("windows-1252");
    // Latin-1 stands in when Qt has no such codec; it differs only for bytes 0x80 to 0x9F, which
    // then become control characters.
    if (!decode.isValid()) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCp1252(const QString& text) {
    QStringEncoder encode("windows-1252", QStringEncoder::Flag::Default);
    if (!encode.isValid()) return text.toLatin1().toStdString();
    const QByteArray bytes = encode(text);
    return bytes.toStdString();
}

// Halves round away from zero: at 15 twips a pixel, 247.5 twips are 16.5 pixels and give 17.
int PixelsX(double twips) { return static_cast<int>(std::lround(twips / Startup::TwipsX)); }
int PixelsY(double twips) { return static_cast<int>(std::lround(twips / Startup::TwipsY)); }
int32_t TwipsFromPixelsX(int pixels) { return pixels * Startup::TwipsX; }
int32_t TwipsFromPixelsY(int pixels) { return pixels * Startup::TwipsY; }

QColor ColorFromRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
uint32_t RgbFromColor(const QColor& c) {
    return (static_cast<uint32_t>(c.red()) << 16) | (static_cast<uint32_t>(c.green()) << 8) | static_cast<uint32_t>(c.blue());
}

int16_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return kLeftButton;
        case Qt::RightButton: return kRightButton;
        case Qt::MiddleButton: return kMiddleButton;
        default: return 0;
    }
}

// Combines the codes of all three buttons, where ButtonCode gives the code of one; other buttons
// add nothing in either.
int16_t ButtonsHeld(Qt::MouseButtons buttons) {
    return static_cast<int16_t>((buttons & Qt::LeftButton ? kLeftButton : 0) |
                                (buttons & Qt::RightButton ? kRightButton : 0) |
                                (buttons & Qt::MiddleButton ? kMiddleButton : 0));
}

// ---- LabelControl ------------------------------------------------------------------

LabelControl::LabelControl(QWidget* parent) : QLabel(parent) { Restyle(); }

void LabelControl::SetPaced(bool paced) {
    // Pacing that is already as asked keeps its pacer, and with it a caption still waiting.
    if (paced == static_cast<bool>(pacer_)) return;
    if (paced) {
        pacer_ = std::make_unique<FramePacer>([this] { return ShowPending(); });
    } else {
        // The waiting caption must be shown before the pacer goes, since nothing would come for it
        // afterwards.
        ShowPending();
        pacer_.reset();
    }
}

void LabelControl::SetCaption(const std::string& caption) {
    const QString text = FromCp1252(caption);
    if (!pacer_) {
        setText(text);
        return;
    }
    // A newer caption overwrites one not yet shown: of "1", "2" and "3" set before the pacer calls
    // back, only "3" appears.
    pending_ = text;
    pacer_->ShowSoon();
}

// Tells the pacer whether there was anything to show; a second call without a new caption returns
// false.
bool LabelControl::ShowPending() {
    if (!pending_) return false;
    setText(*pending_);
    pending_.reset();
    return true;
}

void LabelControl::SetForeColor(uint32_t rgb) {
    foreColor_ = rgb;
    Restyle();
}

void LabelControl::SetBackColor(uint32_t rgb) {
    backColor_ = rgb;
    Restyle();
}

void LabelControl::SetBackStyle(int16_t style) {
    backStyle_ = style;
    Restyle();
}

void LabelControl::SetBorderStyle(int16_t style) {
    borderStyle_ = style;
    Restyle();
}

void LabelControl::Restyle() {
    // Starting from the current palette keeps the colour roles that are not set here.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ColorFromRgb(foreColor_));
    p.setColor(QPalette::Window, ColorFromRgb(backColor_));
    setPalette(p);
    // With back style 0 the background is not filled, so the parent shows through and the back
    // colour has no effect.
    setAutoFillBackground(backStyle_ != 0);
    if (borderStyle_ != 0) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

// ---- BoxControl --------------------------------------------------------------------

BoxControl::BoxControl(QWidget* parent, const QColor& fill, bool border)
    : QWidget(parent), fill_(fill), border_(border) {}

void BoxControl::SetLeft(double twips) {
    left_ = twips;
    Place();
}
void BoxControl::SetTop(double twips) {
    top_ = twips;
    Place();
}
void BoxControl::SetWidth(double twips) {
    width_ = twips;
    Place();
}
void BoxControl::SetHeight(double twips) {
    height_ = twips;
    Place();
}

// The edges are rounded, not the size: a box of 5.5 pixels starting 16.5 pixels down a
// row of 22 ends with the row instead of one pixel below it.
void BoxControl::Place() {
    const int left = PixelsX(left_), top = PixelsY(top_);
    // In the case above the top rounds to 17 and the bottom to 22, so the height is 5; rounding
    // the size would give 6. A negative size becomes 0.
    setGeometry(left, top, std::max(0, PixelsX(left_ + width_) - left), std::max(0, PixelsY(top_ + height_) - top));
}

void BoxControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    if (border_) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom lines just outside the given rectangle, where
        // the widget would clip them.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---- GameTimer ---------------------------------------------------------------------

GameTimer::GameTimer(QObject* parent, int32_t interval, Nested nested, std::function<void()> onTick)
    : QObject(parent), interval_(interval), nested_(nested), onTick_(std::move(onTick)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void GameTimer::SetEnabled(bool enabled) {
    // Enabling a running timer must not start it again, or repeated calls would keep pushing its
    // next tick away.
    if (enabled == timer_.isActive()) return;
    if (enabled) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void GameTimer::SetInterval(int32_t milliseconds) {
    interval_ = milliseconds;
    if (timer_.isActive()) {
        timer_.start(milliseconds);  // a new interval starts afresh
    } else {
        // Starting it here would enable a stopped timer; the new interval waits for SetEnabled.
        timer_.setInterval(milliseconds);
    }
}

void GameTimer::Tick() {
    // The tick's own delivery counts as one handler, so this is true only when the tick came
    // inside another one. Such a tick is dropped unless the timer is set to defer.
    if (!Application::InHandler()) {
        onTick_();
        return;
    }
    // However many ticks came during one long handler (a message box open for a
    // minute), the timer runs once after it, as an idle timer would.
    if (nested_ == Nested::Defer && !deferred_) {
        deferred_ = true;
        // The timer may be destroyed before the outer handler returns, so the queued call holds a
        // guarded pointer.
        Application::Defer([self = QPointer<GameTimer>(this)] {
            if (!self) return;
            // Cleared before the callback, so that a tick arriving while it pumps events can be
            // queued again.
            self->deferred_ = false;
            // A timer stopped since the tick was queued stays silent.
            if (self->timer_.isActive()) self->onTick_();
        });
    }
}

}  // namespace zk
