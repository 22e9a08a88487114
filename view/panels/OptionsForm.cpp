#include "view/panels/OptionsForm.h"

OptionsForm::OptionsForm(QWidget* mainWindow, Platform& platform)
    : PanelForm(mainWindow, platform, 297, 422, QColor(0, 0, 128)) {}

void OptionsForm::Form_Load() {}
void OptionsForm::InitControls() { SetTexts(); }
void OptionsForm::SetTexts() {}
