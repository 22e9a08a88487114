#include "view/panels/Message3Form.h"

Message3Form::Message3Form(QWidget* mainWindow, Platform& platform)
    : PanelForm(mainWindow, platform, 297, 422, QColor(0, 0, 128)) {}

void Message3Form::SetExitText() {}
void Message3Form::SetTexts() {}
