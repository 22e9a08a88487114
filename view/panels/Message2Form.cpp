#include "view/panels/Message2Form.h"

Message2Form::Message2Form(QWidget* mainWindow, Platform& platform)
    : PanelForm(mainWindow, platform, 297, 422, QColor(0, 0, 128)) {}

void Message2Form::SetTexts() {}
