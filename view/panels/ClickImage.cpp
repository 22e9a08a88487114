/*
 * Shows a picture as a control that can be clicked: a left press arms it, and a left release
 * inside the rectangle then calls onClick.
 */
#include "view/panels/ClickImage.h"

#include <QMouseEvent>

#include "assets/Cursors.h"
#include "assets/Pictures.h"

namespace zk {

ClickImage::ClickImage(QWidget* parent, std::string_view picture, int left, int top, int size) : QLabel(parent) {
    setPixmap(assets::Pixmap(picture));
    setGeometry(left, top, size, size);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(assets::GameCursor("cursor-panel"));
}

void ClickImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void ClickImage::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the pressed widget even after the pointer has left it, hence the
    // test: at size 32, pixel 31 counts and 32 does not.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    event->accept();
    if (click && onClick) onClick();
}

}  // namespace zk
