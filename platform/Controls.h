#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Windows.h"
#include "platform/FramePacer.h"

namespace zk {

// Small pieces of our toolkit layer: the controls the controller reaches through
// app/Windows.h, made of Qt widgets.

// Windows-1252, the 8-bit text of names and key codes.
QString FromCp1252(const std::string& bytes);
std::string ToCp1252(const QString& text);  // characters outside it become '?'

// Pixels and twips at the screen's twips per pixel.
int PixelsX(double twips);
int PixelsY(double twips);
int32_t TwipsFromPixelsX(int pixels);
int32_t TwipsFromPixelsY(int pixels);

QColor ColorFromRgb(uint32_t rgb);
uint32_t RgbFromColor(const QColor& color);

// A mouse button as the game's handlers number it (kLeftButton, kRightButton,
// kMiddleButton; 0 for any other), and the buttons held, added up.
int16_t ButtonCode(Qt::MouseButton button);
int16_t ButtonsHeld(Qt::MouseButtons buttons);

// Any widget seen as a control that is shown or hidden.
class WidgetControl : public Control {
public:
    explicit WidgetControl(QWidget* widget) : widget_(widget) {}
    bool Visible() const override { return !widget_->isHidden(); }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }

private:
    QWidget* widget_;
};

// A label with the properties of the game's labels: transparent or opaque, with or
// without a single border, and its own text and background colours.
class LabelControl : public QLabel, public Label {
public:
    explicit LabelControl(QWidget* parent);

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool visible) override { setVisible(visible); }
    void SetCaption(const std::string& text) override;
    uint32_t ForeColor() const override { return foreColor_; }
    void SetForeColor(uint32_t rgb) override;
    uint32_t BackColor() const override { return backColor_; }
    void SetBackColor(uint32_t rgb);
    void SetBackStyle(int16_t style) override;
    void SetBorderStyle(int16_t style) override;
    int32_t Left() const override { return TwipsFromPixelsX(x()); }
    int32_t Top() const override { return TwipsFromPixelsY(y()); }
    int32_t Height() const override { return TwipsFromPixelsY(height()); }

    int16_t BackStyle() const { return backStyle_; }
    int16_t BorderStyle() const { return borderStyle_; }

    // A paced label shows a new caption at most once a frame. The score, which a burn can
    // change hundreds of times in one tick, then costs a few repaints instead of hundreds.
    void SetPaced(bool paced);
    // The caption last set, also while it waits for its frame.
    QString Caption() const { return pending_ ? *pending_ : text(); }

private:
    void Restyle();
    bool ShowPending();
    std::unique_ptr<FramePacer> pacer_;  // only while paced
    std::optional<QString> pending_;
    uint32_t foreColor_ = 0x000000;
    uint32_t backColor_ = 0xFFFFFF;
    int16_t backStyle_ = 0;
    int16_t borderStyle_ = 0;
};

// A plain coloured box placed in twips, such as the name-entry cursor.
class BoxControl : public QWidget, public Box {
public:
    BoxControl(QWidget* parent, const QColor& fill, bool border);

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool visible) override { setVisible(visible); }
    double Left() const override { return left_; }
    void SetLeft(double twips) override;
    void SetTop(double twips) override;
    void SetWidth(double twips) override;
    void SetHeight(double twips) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Place();
    QColor fill_;
    bool border_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A timer of the game. Qt::PreciseTimer, since the coarse kind fires up to 5% early.
// A tick that comes while another handler is running is dropped (the game tick) or run
// after that handler (the other timers), so no handler ever runs inside another.
class GameTimer : public QObject, public Timer {
public:
    enum class Nested { Drop, Defer };
    GameTimer(QObject* parent, int32_t interval, Nested nested, std::function<void()> onTick);

    bool Enabled() const override { return timer_.isActive(); }
    void SetEnabled(bool enabled) override;
    int32_t Interval() const override { return interval_; }
    void SetInterval(int32_t milliseconds) override;

private:
    void Tick();
    QTimer timer_;
    int32_t interval_;
    Nested nested_;
    bool deferred_ = false;  // a tick waits for the running handler to return
    std::function<void()> onTick_;
};

}  // namespace zk
