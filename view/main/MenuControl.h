#pragma once

#include <QLabel>
#include <QString>

#include <functional>

namespace zk {

// One of the menu's eighteen controls: a caption label, an invisible hot spot or a lit
// ball. It raises the three events the menu listens to: Click (the left button pressed
// and released over it), MouseDown (any button pressed over it) and MouseMove.
class MenuControl : public QLabel {
public:
    explicit MenuControl(QWidget* parent);

    // The caption with its "&" marking the underlined hot-key letter; the "&" is not drawn.
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }

    std::function<void()> onClick;
    std::function<void()> onMouseDown;
    std::function<void()> onMouseMove;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool leftPressed_ = false;
};

// The caption as rich text: the letter after "&" underlined, "&&" a plain "&".
QString CaptionHtml(const QString& caption);

}  // namespace zk
