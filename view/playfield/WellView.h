#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <string>
#include <string_view>

#include "app/Windows.h"
#include "platform/Controls.h"
#include "platform/FramePacer.h"
#include "view/playfield/WellGeometry.h"

namespace zk {

class Platform;
class WellMouse;
class logic;

// One picture in the well: a Quadrant, a laser piece, the falling block or a sign. The
// well paints them itself; each holds a shared picture by name, never a copy.
struct WellImage {
    QRect rect;                        // pixels from the well's top-left corner
    std::string_view picture;          // the picture's name; empty for none
    const QPixmap* pixmap = nullptr;   // the shared picture itself
    bool visible = false;
    bool created = false;              // the cells' elements exist once InitCells has run
    std::string Tag;                   // the style tag of a cell's top-left Quadrant; the kind of boxtemp1

    int32_t Left() const { return TwipsFromPixelsX(rect.x()); }
    int32_t Top() const { return TwipsFromPixelsY(rect.y()); }
};

// The well `center` of the main window: the 70 cells, the falling block, the small
// lasers, the level photograph and the PAUSE and GAME OVER signs.
//
// All of it is one widget that paints its pictures itself: an operation changes its
// elements and asks for a repaint of their area only, so one cell never costs a repaint
// of the well, and 560 elements cost no child widgets.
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
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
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

    // What the well shows, for the main window and for tests.
    const WellImage& box1(int16_t index) const { return box1_.at(index); }
    const WellImage& laser(int16_t index) const { return laser_.at(index); }
    const WellImage& boxtemp1() const { return boxtemp1_; }
    const WellImage& pauseSign() const { return pause_; }
    const WellImage& gameOverSign() const { return gameOver_; }
    // The cell's style tag: the text of the style its last landed block was drawn in.
    const std::string& CellStyleTag(int16_t iY, int16_t iX) const;
    std::string_view Picture() const { return photoName_; }
    int16_t MousePointer() const { return mousePointer_; }

    // The element under a point of the well, topmost first: a shown sign, the falling
    // block, a shown Quadrant or laser piece; otherwise the bare well.
    enum class Element { Center, Pause, GameOver, Boxtemp1, Box1, Laser };
    struct Hit {
        Element element = Element::Center;
        int16_t index = 0;  // the array index for Box1 and Laser
        bool operator==(const Hit&) const = default;
    };
    Hit ElementAt(QPoint pixel) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A sign the controller shows and hides through its visibility.
    class SignControl : public Control {
    public:
        SignControl(WellView& well, WellImage& image) : well_(well), image_(image) {}
        bool Visible() const override { return image_.visible; }
        void SetVisible(bool visible) override;

    private:
        WellView& well_;
        WellImage& image_;
    };

    void ShowPointerNow();
    bool BranchOption() const;
    void Assign(WellImage& image, std::string_view picture);
    void Show(WellImage& image, bool visible);
    void HideCell(int16_t iY, int16_t iX);
    // Changed areas are collected and painted in one go, at most once a frame.
    void Dirty(const QRect& area);
    void Pump();       // the operations that run the event pump end here
    void Later();      // the others end here
    bool PaintDirty();
    void Press(const Hit& target, QMouseEvent* event);
    void Move(const Hit& target, QMouseEvent* event);

    Platform& platform_;
    logic* logic_ = nullptr;
    WellMouse* mouse_ = nullptr;

    std::array<WellImage, well::kLastIndex + 1> box1_{};
    std::array<WellImage, well::kLastIndex + 1> laser_{};
    WellImage boxtemp1_;
    WellImage pause_;
    WellImage gameOver_;
    SignControl pauseControl_;
    SignControl gameOverControl_;

    QRect dirty_;
    FramePacer pacer_;
    std::string_view photoName_;
    const QPixmap* photo_ = nullptr;
    int16_t mousePointer_ = kOwnPointer;

    // The element that took the press of the buttons still held, and the last press,
    // which a double click must hit again to count as one.
    bool captured_ = false;
    Hit capture_;
    Hit lastPress_;
    bool doubleClicked_ = false;
};

}  // namespace zk
