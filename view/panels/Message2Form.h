#pragma once

#include <array>

#include "app/Windows.h"
#include "view/panels/PanelForm.h"

class QLabel;
class QPushButton;

namespace zk {

// The rules panel, the game's help: sixteen lines of text and a Return button.
class Message2Form : public PanelForm, public Message2Window {
public:
    Message2Form(QWidget* mainWindow, Platform& platform);
    void Form_Load() { SetTexts(); }

    bool Visible() const override { return isVisible(); }
    void Show() override { show(); }
    void Hide() override { hide(); }
    void SetTexts() override;

private:
    void Command1_Click() { Hide(); }

    std::array<QLabel*, 16> Label_{};  // Label1 to Label16
    QPushButton* Command1_;
};

}  // namespace zk
