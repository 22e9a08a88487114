#pragma once

#include <QWidget>

#include "app/Windows.h"
#include "platform/Controls.h"

class Platform;
class QtWindowSet;
class WellView;

// The main window: the backdrop, the title and score panel, the menu, the well and the
// game's three timers.
class VisualForm : public QWidget, public VisualWindow {
public:
    VisualForm(QtWindowSet& windows, Platform& platform);

    void Form_Load();

    // Window.
    bool Visible() const override { return isVisible(); }
    void Show() override;
    void Hide() override { hide(); }

    // VisualWindow.
    void SetLogic(logic& controller) override;
    void Init() override;
    void ClearBoxes() override;
    void ClearBugLasers() override;
    void MoveTemp(int16_t iY, int16_t iX) override;
    void ReInitSmallLasers() override;
    void Remove(int16_t iY, int16_t iX) override;
    void SaveTemp(int16_t iY, int16_t iX) override;
    void PaintTemp(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) override;
    void PaintChange(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) override;
    void RemoveTemp() override;
    void PaintLaserCorr(int16_t iY, int16_t iX, int16_t iNr) override;
    void ClearLaserCorr(int16_t iY, int16_t iX, int16_t iNr) override;
    void DisableGameOver() override;
    void EnableGameOver() override;
    void SetTexts() override;
    void StartClick() override;
    void OptionsMouseDown() override;
    void InfoClick() override;
    void ScoresClicked() override;
    void ExitClicked() override;
    void HelpClicked() override;
    Well& center() override;
    Control& pause() override;
    Control& gameOver() override;
    Label& score() override { return *score_; }
    Label& level() override { return *level_; }
    Label& hiscore() override { return *hiscore_; }
    Timer& Timer1() override { return Timer1_; }
    Timer& CursorTimer() override { return CursorTimer_; }

    WellView& well() { return *center_; }
    GameTimer& gameOverTimer() { return gameOverTimer_; }

private:
    void Timer1_Timer();
    void CursorTimer_Timer();
    void gameOverTimer_Timer();

    QtWindowSet& windows_;
    Platform& platform_;
    logic* logic_ = nullptr;
    WellView* center_;
    LabelControl* score_;
    LabelControl* level_;
    LabelControl* hiscore_;
    GameTimer Timer1_;
    GameTimer CursorTimer_;
    GameTimer gameOverTimer_;
};
