#pragma once

#include <QWidget>

class Platform;

// What the four panels share: a borderless, modeless window laid over the main window's
// well, placed in screen twips.
class PanelForm : public QWidget {
public:
    PanelForm(QWidget* mainWindow, Platform& platform, int width, int height, QColor background);

    void SetLeftTwips(int32_t twips);
    void SetTopTwips(int32_t twips);

protected:
    Platform& platform_;
};
