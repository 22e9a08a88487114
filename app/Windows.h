#pragma once

#include <cstdint>
#include <string>

#include "app/Vocabulary.h"

namespace zk {

// The six windows as the controller sees them: exactly the operations and control
// properties it calls or sets. The Qt windows in view/ implement them.
//
// Units: positions and sizes crossing this seam are twips (Startup::TwipsX per pixel).
// Text: captions written by the controller are Windows-1252 bytes, the codes that
// KeyPressed receives (names of the high-score list, decimal numbers).

class logic;

// A control the controller only shows, hides or asks about.
class Control {
public:
    virtual ~Control() = default;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

// A label: its caption, its colours (0xRRGGBB), its look and its place.
class Label : public Control {
public:
    virtual void SetCaption(const std::string& text) = 0;
    virtual uint32_t ForeColor() const = 0;
    virtual void SetForeColor(uint32_t rgb) = 0;
    virtual uint32_t BackColor() const = 0;
    virtual void SetBackStyle(int16_t style) = 0;    // 0 transparent, 1 opaque
    virtual void SetBorderStyle(int16_t style) = 0;  // 0 none, 1 single
    virtual int32_t Left() const = 0;
    virtual int32_t Top() const = 0;
    virtual int32_t Height() const = 0;
};

// A box placed and sized by the controller (the name-entry cursor). Twips with
// fractions; the window rounds them to whole pixels.
class Box : public Control {
public:
    virtual double Left() const = 0;
    virtual void SetLeft(double twips) = 0;
    virtual void SetTop(double twips) = 0;
    virtual void SetWidth(double twips) = 0;
    virtual void SetHeight(double twips) = 0;
};

class Timer {
public:
    virtual ~Timer() = default;
    virtual bool Enabled() const = 0;
    // Disabling and enabling again starts the interval afresh.
    virtual void SetEnabled(bool enabled) = 0;
    virtual int32_t Interval() const = 0;
    virtual void SetInterval(int32_t milliseconds) = 0;
};

// The five photographs the well can show behind the blocks.
enum class Photo : int16_t { geysir0, geysir1, eldfell, sheep, waterf };

// The well `center` of the main window.
class Well : public Control {
public:
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetMousePointer(int16_t pointer) = 0;  // kDefaultPointer or kOwnPointer
    virtual void SetPicture(Photo photo) = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual bool Visible() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The start-up backdrop.
class BlackWindow : public Window {
public:
    virtual void SetLeft(int32_t twips) = 0;
    virtual void SetTop(int32_t twips) = 0;
    virtual void SetWidth(int32_t twips) = 0;
    virtual void SetHeight(int32_t twips) = 0;
    virtual int32_t LogoWidth() const = 0;
    virtual int32_t LogoHeight() const = 0;
    virtual void SetLogoLeft(int32_t twips) = 0;
    virtual void SetLogoTop(int32_t twips) = 0;
    virtual void SetLogoVisible(bool visible) = 0;
};

// The main window with its well. Cell operations take a row 1..kBoardRows and a column
// 1..kBoardColumns.
class VisualWindow : public Window {
public:
    virtual void SetLogic(logic& controller) = 0;
    virtual void Init() = 0;

    // The well's drawing operations.
    virtual void ClearBoxes() = 0;
    virtual void ClearBugLasers() = 0;
    virtual void MoveTemp(int16_t iY, int16_t iX) = 0;
    virtual void ReInitSmallLasers() = 0;
    virtual void Remove(int16_t iY, int16_t iX) = 0;
    virtual void SaveTemp(int16_t iY, int16_t iX) = 0;
    virtual void PaintTemp(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) = 0;
    virtual void PaintChange(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) = 0;
    virtual void RemoveTemp() = 0;
    virtual void PaintLaserCorr(int16_t iY, int16_t iX, int16_t iNr) = 0;
    virtual void ClearLaserCorr(int16_t iY, int16_t iX, int16_t iNr) = 0;
    virtual void DisableGameOver() = 0;
    virtual void EnableGameOver() = 0;
    virtual void SetTexts() = 0;

    // The menu commands.
    virtual void StartClick() = 0;
    virtual void OptionsMouseDown() = 0;
    virtual void InfoClick() = 0;
    virtual void ScoresClicked() = 0;
    virtual void ExitClicked() = 0;
    virtual void HelpClicked() = 0;

    // Controls.
    virtual Well& center() = 0;
    virtual Control& pause() = 0;
    virtual Control& gameOver() = 0;
    virtual Label& score() = 0;
    virtual Label& level() = 0;
    virtual Label& hiscore() = 0;
    virtual Timer& Timer1() = 0;
    virtual Timer& CursorTimer() = 0;
};

class OptionsWindow : public Window {
public:
    virtual void SetLogic(logic& controller) = 0;
    virtual void InitControls() = 0;
    virtual void SetTexts() = 0;
};

class TopTenWindow : public Window {
public:
    virtual void SetLogic(logic& controller) = 0;
    virtual void SetTexts() = 0;
    virtual Label& topName(int16_t row) = 0;
    virtual Label& startLevel(int16_t row) = 0;
    virtual Label& topLevel(int16_t row) = 0;
    virtual Label& topScore(int16_t row) = 0;
    virtual Label& EnterYourName() = 0;
    virtual Box& cursorBig() = 0;
    virtual Box& cursorSmall() = 0;
};

// The rules panel.
class Message2Window : public Window {
public:
    virtual void SetTexts() = 0;
};

// The information panel, also the exit screen.
class Message3Window : public Window {
public:
    virtual void SetLogic(logic& controller) = 0;
    virtual void SetExitText() = 0;
    virtual void SetTexts() = 0;
};

// Each window exists at most once and is created, running its load handler, on first use.
class WindowSet {
public:
    virtual ~WindowSet() = default;
    virtual BlackWindow& black() = 0;
    virtual VisualWindow& visual() = 0;
    virtual OptionsWindow& options() = 0;
    virtual TopTenWindow& topTen() = 0;
    virtual Message2Window& Message2() = 0;
    virtual Message3Window& Message3() = 0;
};

}  // namespace zk
