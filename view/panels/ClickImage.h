#pragma once

#include <QLabel>

#include <functional>
#include <string_view>

namespace zk {

// An image control: a picture as large as the control, answering a click of the left
// button (pressed and released over it).
class ClickImage : public QLabel {
public:
    ClickImage(QWidget* parent, std::string_view picture, int left, int top, int size);

    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace zk
