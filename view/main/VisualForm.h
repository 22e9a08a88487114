#pragma once

#include <QWidget>

#include <array>

#include "app/Windows.h"
#include "platform/Controls.h"
#include "texts/Languages.h"
#include "view/main/MenuControl.h"
#include "view/playfield/WellMouse.h"

namespace zk {

class Platform;
class QtWindowSet;
class WellView;

// The main window: the backdrop, the title and score panel, the menu, the well and the
// game's three timers. It turns the player's keys, clicks and the timers' ticks into
// calls on the controller.
class VisualForm : public QWidget, public VisualWindow, public WellMouse {
public:
    VisualForm(QtWindowSet& windows, Platform& platform);

    void Form_Load();

    // Window.
    bool Visible() const override { return isVisible(); }
    void Show() override;
    void Hide() override;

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

    // The menu's controls by item: the caption label, the hot spot over the backdrop's
    // ball and the lit ball. Every control also carries its name as its objectName.
    MenuControl& caption(texts::MenuItem item) { return *menu_[Index(item)].caption; }
    MenuControl& hotSpot(texts::MenuItem item) { return *menu_[Index(item)].hotSpot; }
    MenuControl& litBall(texts::MenuItem item) { return *menu_[Index(item)].ball; }

    // The window's handlers, by the names of their events.
    void Form_KeyDown(int16_t KeyCode);
    void Form_KeyPress(int16_t KeyAscii);
    void Form_MouseDown(int16_t Button);
    void Form_DblClick();

    // WellMouse: the mouse events of the well and of the pictures in it.
    void center_MouseDown(int16_t button, int32_t x, int32_t y) override;
    void center_MouseMove(int16_t button, int32_t x, int32_t y) override;
    void center_DblClick() override;
    void boxtemp1_MouseDown(int16_t button) override;
    void boxtemp1_DblClick() override;
    void box1_MouseDown(int16_t index, int16_t button) override;
    void box1_MouseMove(int16_t index, int32_t left) override;
    void box1_DblClick(int16_t index) override;
    void pause_Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct MenuControls {
        MenuControl* caption;
        MenuControl* hotSpot;
        MenuControl* ball;
    };
    static int Index(texts::MenuItem item) { return static_cast<int>(item); }

    void CreateLabels();
    void CreateMenu();
    LabelControl* AddLabel(const char* name, QRect box, const char* text, int pixelSize, uint32_t rgb);

    // The highlights: light the item's ball, with "down.wav", and put out the others.
    void HighlightStart() { Highlight(texts::MenuItem::Start); }
    void HighlightOptions() { Highlight(texts::MenuItem::Options); }
    void HighlightInfo() { Highlight(texts::MenuItem::Info); }
    void HighlightScores() { Highlight(texts::MenuItem::Scores); }
    void HighlightExit() { Highlight(texts::MenuItem::Exit); }
    void HighlightHelp() { Highlight(texts::MenuItem::Help); }
    void Highlight(texts::MenuItem item);

    void ClearPause();
    // DisableGameOver, and the unseen name entry of the game just ended given up.
    void DisableGameOverGivingUpEntry();
    void TakeKeys();

    void Timer1_Timer();
    void CursorTimer_Timer();
    void gameOverTimer_Timer();

    QtWindowSet& windows_;
    Platform& platform_;
    logic* logic_ = nullptr;
    WellView* center_;
    LabelControl* txtZirna_ = nullptr;
    LabelControl* txtKovel_ = nullptr;
    LabelControl* Txtscore_ = nullptr;
    LabelControl* score_ = nullptr;
    LabelControl* txtLevel_ = nullptr;
    LabelControl* level_ = nullptr;
    LabelControl* txtHiScore_ = nullptr;
    LabelControl* hiscore_ = nullptr;
    std::array<MenuControls, texts::MenuItemCount> menu_{};
    GameTimer Timer1_;
    GameTimer CursorTimer_;
    GameTimer gameOverTimer_;
};

// The column of the board under a distance from the well's left edge, in twips; 0 or
// less left of the well, 8 or more right of the last column.
int16_t ColumnAt(double twipsFromLeft);

// A position in the main window's own unit, as whole pixels of the screen.
int UnitsToPixelsX(int units);
int UnitsToPixelsY(int units);
// A font size in points, as whole pixels.
int PointsToPixels(double points);

}  // namespace zk
