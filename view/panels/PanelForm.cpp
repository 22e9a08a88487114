#include "view/panels/PanelForm.h"

#include "platform/Controls.h"

PanelForm::PanelForm(QWidget* mainWindow, Platform& platform, int width, int height, QColor background)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), platform_(platform) {
    resize(width, height);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
}

void PanelForm::SetLeftTwips(int32_t twips) { move(PixelsX(twips), y()); }
void PanelForm::SetTopTwips(int32_t twips) { move(x(), PixelsY(twips)); }
