#pragma once

#include "app/Windows.h"
#include "view/panels/PanelForm.h"

// The options panel: sound, start level, control, block style and language.
class OptionsForm : public PanelForm, public OptionsWindow {
public:
    OptionsForm(QWidget* mainWindow, Platform& platform);
    void Form_Load();

    bool Visible() const override { return isVisible(); }
    void Show() override { show(); }
    void Hide() override { hide(); }
    void SetLogic(logic& controller) override { logic_ = &controller; }
    void InitControls() override;
    void SetTexts() override;

private:
    logic* logic_ = nullptr;
};
