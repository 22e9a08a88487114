#pragma once

#include "app/Windows.h"
#include "view/panels/PanelForm.h"

// The information panel with the credits; on the way out, the exit screen.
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
    logic* logic_ = nullptr;
};
