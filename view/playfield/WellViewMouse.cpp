// Which element of the well takes a mouse event, and the handler it goes to.
#include <QMouseEvent>

#include <cmath>

#include "view/playfield/WellMouse.h"
#include "view/playfield/WellView.h"

namespace zk {

using namespace well;

namespace {

QPoint Pixel(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

WellView::Hit WellView::ElementAt(QPoint pixel) const {
    const auto at = [&](const WellImage& image) { return image.visible && image.rect.contains(pixel); };
    if (at(pause_)) return {Element::Pause, 0};
    if (at(gameOver_)) return {Element::GameOver, 0};
    if (at(boxtemp1_)) return {Element::Boxtemp1, 0};
    for (int16_t i = CellBase(1, 1) + 1; i <= kLastIndex; ++i) {
        if (at(box1_[i])) return {Element::Box1, i};
        if (at(laser_[i])) return {Element::Laser, i};
    }
    return {Element::Center, 0};
}

void WellView::Press(const Hit& target, QMouseEvent* event) {
    const int16_t button = ButtonCode(event->button());
    if (!mouse_ || button == 0) return;
    const QPoint pixel = Pixel(event);
    switch (target.element) {
        case Element::Center:
            mouse_->center_MouseDown(button, TwipsFromPixelsX(pixel.x()), TwipsFromPixelsY(pixel.y()));
            break;
        case Element::Boxtemp1: mouse_->boxtemp1_MouseDown(button); break;
        case Element::Box1: mouse_->box1_MouseDown(target.index, button); break;
        default: break;  // the signs and the laser pieces only swallow the press
    }
}

void WellView::Move(const Hit& target, QMouseEvent* event) {
    if (!mouse_) return;
    const QPoint pixel = Pixel(event);
    switch (target.element) {
        case Element::Center:
            mouse_->center_MouseMove(ButtonsHeld(event->buttons()), TwipsFromPixelsX(pixel.x()),
                                     TwipsFromPixelsY(pixel.y()));
            break;
        case Element::Box1: mouse_->box1_MouseMove(target.index, box1_[target.index].Left()); break;
        default: break;
    }
}

void WellView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // While a button is held, every press goes to the element that took the first one.
    if (!captured_) {
        capture_ = ElementAt(Pixel(event));
        captured_ = true;
    }
    lastPress_ = capture_;
    doubleClicked_ = false;
    Press(capture_, event);
}

void WellView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    const Hit target = captured_ ? capture_ : ElementAt(Pixel(event));
    if (!captured_) {
        capture_ = target;
        captured_ = true;
    }
    // A double click needs both presses of the left button on one element; anything else
    // is an ordinary press (a right double click pushes the block down twice).
    const bool same = event->button() == Qt::LeftButton && target == lastPress_;
    lastPress_ = target;
    if (!same) {
        doubleClicked_ = false;
        Press(target, event);
        return;
    }
    doubleClicked_ = true;
    if (!mouse_) return;
    switch (target.element) {
        case Element::Center: mouse_->center_DblClick(); break;
        case Element::Boxtemp1: mouse_->boxtemp1_DblClick(); break;
        case Element::Box1: mouse_->box1_DblClick(target.index); break;
        default: break;
    }
}

void WellView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (captured_ && event->buttons() == Qt::NoButton) captured_ = false;  // released elsewhere
    Move(captured_ ? capture_ : ElementAt(Pixel(event)), event);
}

void WellView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!captured_) return;
    const Hit target = capture_;
    if (event->buttons() == Qt::NoButton) captured_ = false;
    // A click is a press and a release on the sign; the second press of a double click
    // makes no second click.
    const bool click = target.element == Element::Pause && !doubleClicked_ &&
                       (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) &&
                       pause_.rect.contains(Pixel(event));
    if (click && mouse_) mouse_->pause_Click();
}

}  // namespace zk
