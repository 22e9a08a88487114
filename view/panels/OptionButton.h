#pragma once

#include <QRadioButton>

namespace zk {

// An option button that takes a click anywhere in its rectangle, as a desktop form's
// does, not only on its round mark and its text.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace zk
