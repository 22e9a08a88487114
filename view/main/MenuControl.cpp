/*
 * Turns the mouse events of one menu label into optional callbacks and renders its caption as rich
 * text. A left press is remembered in leftPressed_ until the left release, which decides whether
 * the pair was a click. Each handler accepts its event, so Qt doesn't pass it on to the parent
 * window.
 */
#include "view/main/MenuControl.h"

#include <QMouseEvent>

namespace zk {

MenuControl::MenuControl(QWidget* parent) : QLabel(parent) {
    // Without tracking, Qt reports moves only while a button is held, and hovering would never
    // reach onMouseMove.
    setMouseTracking(true);
    setTextFormat(Qt::RichText);
    setFocusPolicy(Qt::NoFocus);
}

void MenuControl::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(CaptionHtml(caption));
}

void MenuControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    if (onMouseDown) onMouseDown();
}

void MenuControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    // Qt sends the release to the control that was pressed even if the pointer has left it, so
    // dragging off cancels the click.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click && onClick) onClick();
}

// The second press of a left double click is no new press and no new click; a double
// click of another button is simply a second press.
void MenuControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    mousePressEvent(event);
}

void MenuControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (onMouseMove) onMouseMove();
}

QString CaptionHtml(const QString& caption) {
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        // "S&CORES" becomes S<u>C</u>ORES; a lone "&" at the end marks nothing and is drawn,
        // escaped.
        if (c == u'&' && i + 1 < caption.size()) {
            const QChar next = caption[++i];
            if (next == u'&') {
                html += QStringLiteral("&amp;");
            } else {
                html += QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
            }
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return html;
}

}  // namespace zk
