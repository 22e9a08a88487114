#pragma once

#include <array>

#include "app/Windows.h"
#include "platform/Controls.h"
#include "view/panels/PanelForm.h"

// The high-score panel with its name entry.
class TopTenForm : public PanelForm, public TopTenWindow {
public:
    TopTenForm(QWidget* mainWindow, Platform& platform);
    void Form_Load() { SetTexts(); }

    bool Visible() const override { return isVisible(); }
    void Show() override { show(); }
    void Hide() override { hide(); }
    void SetLogic(logic& controller) override { logic_ = &controller; }
    void SetTexts() override;
    Label& topName(int16_t row) override { return *topName_[row]; }
    Label& startLevel(int16_t row) override { return *startLevel_[row]; }
    Label& topLevel(int16_t row) override { return *topLevel_[row]; }
    Label& topScore(int16_t row) override { return *topScore_[row]; }
    Label& EnterYourName() override { return *EnterYourName_; }
    Box& cursorBig() override { return *cursorBig_; }
    Box& cursorSmall() override { return *cursorSmall_; }

private:
    logic* logic_ = nullptr;
    std::array<LabelControl*, 10> topName_{}, startLevel_{}, topLevel_{}, topScore_{};
    LabelControl* EnterYourName_;
    BoxControl* cursorBig_;
    BoxControl* cursorSmall_;
};
