#pragma once

#include "app/Windows.h"
#include "view/panels/PanelForm.h"

class QLabel;
class QPushButton;

namespace zk {

// The information panel with the credits; on the way out, the exit screen, whose button
// ends the program.
class Message3Form : public PanelForm, public Message3Window {
public:
    Message3Form(QWidget* mainWindow, Platform& platform);
    void Form_Load() { SetTexts(); }

    bool Visible() const override { return isVisible(); }
    void Show() override { show(); }
    void Hide() override { hide(); }
    void SetLogic(logic& controller) override { logic_ = &controller; }
    void SetExitText() override;
    void SetTexts() override;

private:
    QLabel* MakeLabel(const char* name, int left, int top, int width, int height, int pixelSize, QColor color,
                      bool opaque, const char* caption);
    void Command1_Click();

    logic* logic_ = nullptr;
    QLabel* Header_;
    QPushButton* Command1_;
};

}  // namespace zk
