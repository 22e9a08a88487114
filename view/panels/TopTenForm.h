#pragma once

#include <array>

#include "app/Windows.h"
#include "platform/Controls.h"
#include "view/panels/PanelForm.h"

class QPushButton;

namespace zk {

// The high-score panel: ten rows under their headings, the name prompt and the two-part
// name cursor. The controller fills, colours and shows the rows; the panel passes every
// character typed into it on to the controller.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LabelControl* MakeLabel(const char* name, int left, int top, int width, int height, uint32_t foreColor,
                            Qt::Alignment alignment, const char* caption);
    // The key handlers of the panel and of its button; false for a key that is no typed
    // character (it is left to the toolkit).
    bool Form_KeyPress(const QKeyEvent& event);
    bool Command1_KeyPress(const QKeyEvent& event) { return Form_KeyPress(event); }
    void Command1_Click() { Hide(); }

    logic* logic_ = nullptr;
    LabelControl *scoresName_, *ScoresStartLevel1_, *ScoresStartLevel2_, *ScoresEndLevel1_, *ScoresScore_;
    std::array<LabelControl*, 10> topName_{}, startLevel_{}, topLevel_{}, topScore_{};
    LabelControl* EnterYourName_;
    BoxControl* cursorBig_;
    BoxControl* cursorSmall_;
    QPushButton* Command1_;
};

}  // namespace zk
