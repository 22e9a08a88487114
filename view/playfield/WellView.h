#pragma once

#include <QWidget>

#include "app/Windows.h"
#include "platform/Controls.h"

class Platform;
class WellMouse;
class logic;

// The well `center` of the main window: the 70 cells, the falling block, the small
// lasers, the level photograph and the PAUSE and GAME OVER signs.
class WellView : public QWidget, public Well {
public:
    WellView(QWidget* parent, Platform& platform);

    void SetLogic(logic& controller) { logic_ = &controller; }
    // Who receives the mouse events of the well and of the pictures in it.
    void SetMouseHandler(WellMouse* handler) { mouse_ = handler; }
    // Creates the cells' quadrants and small lasers (the well's part of visual.Init).
    void InitCells();

    // Control and Well.
    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool visible) override { setVisible(visible); }
    void SetEnabled(bool enabled) override { setEnabled(enabled); }
    void SetMousePointer(int16_t pointer) override;
    void SetPicture(Photo photo) override;

    // The drawing operations of the main window's interface.
    void ClearBoxes();
    void ClearBugLasers();
    void MoveTemp(int16_t iY, int16_t iX);
    void ReInitSmallLasers();
    void Remove(int16_t iY, int16_t iX);
    void SaveTemp(int16_t iY, int16_t iX);
    void PaintTemp(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight);
    void PaintChange(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight);
    void RemoveTemp();
    void PaintLaserCorr(int16_t iY, int16_t iX, int16_t iNr);
    void ClearLaserCorr(int16_t iY, int16_t iX, int16_t iNr);

    Control& pause() { return pauseControl_; }
    Control& gameOver() { return gameOverControl_; }

private:
    Platform& platform_;
    logic* logic_ = nullptr;
    WellMouse* mouse_ = nullptr;
    QWidget* pauseSign_;
    QWidget* gameOverSign_;
    WidgetControl pauseControl_;
    WidgetControl gameOverControl_;
};
