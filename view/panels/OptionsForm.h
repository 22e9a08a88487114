#pragma once

#include <vector>

#include "app/Windows.h"
#include "view/panels/PanelForm.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zk {

namespace texts {
struct OptionsTexts;
}
class ClickImage;

// The options panel: sound, start level, control, block style and language. Every
// control acts the moment it is clicked; Return only closes the panel and saves.
class OptionsForm : public PanelForm, public OptionsWindow {
public:
    OptionsForm(QWidget* mainWindow, Platform& platform);
    void Form_Load() {}

    bool Visible() const override { return isVisible(); }
    void Show() override { show(); }
    void Hide() override { hide(); }
    void SetLogic(logic& controller) override { logic_ = &controller; }
    void InitControls() override;
    void SetTexts() override;

private:
    QGroupBox* MakeFrame(const char* name, int left, int top, int width, int height);
    QRadioButton* MakeOption(QWidget* frame, const char* name, int left, int top, int width, int height);
    void ShowTexts(const texts::OptionsTexts& captions);
    // Selecting an option button in code acts as the player's click on it.
    void Select(QRadioButton* button);

    void soundOn_Click();
    void soundOff_Click();
    void KeyBoard_Click();
    void Mouse_Click();
    void StartLevel_Change();
    void Iron_Click();
    void Wood_Click();
    void IronPict_Click();
    void WoodPict_Click();
    void LanguageButton_Click(char letter);
    void Flag_Click(QRadioButton* button);
    void Command1_Click();
    void ReInitSmallLasers();

    logic* logic_ = nullptr;
    QGroupBox *Frame1_, *Frame2_, *Frame3_, *Frame4_, *Frame5_;
    QRadioButton *soundOn_, *soundOff_, *KeyBoard_, *Mouse_, *Iron_, *Wood_;
    std::vector<QRadioButton*> languageButtons_;  // buttonE and the others, as texts::Languages()
    QScrollBar* StartLevel_;
    QLabel* StartLevelEdit_;
    ClickImage *IronPict_, *WoodPict_;
    QPushButton* Command1_;
};

}  // namespace zk
