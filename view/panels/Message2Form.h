#pragma once

#include "app/Windows.h"
#include "view/panels/PanelForm.h"

// The rules panel, the game's help.
class Message2Form : public PanelForm, public Message2Window {
public:
    Message2Form(QWidget* mainWindow, Platform& platform);
    void Form_Load() { SetTexts(); }

    bool Visible() const override { return isVisible(); }
    void Show() override { show(); }
    void Hide() override { hide(); }
    void SetTexts() override;
};
