/*
 * Implements the window, control and platform interfaces with bodies that do nothing, return
 * constants or store a plain field. NullWindows holds one object of each window, and the windows
 * hold their controls by value, so the references handed out last as long as that set does.
 * Nothing here starts work by itself: no event arrives and no timer fires, so the code that drives
 * a run must call the rules directly. The fields are public, so that code can also read or set
 * state without going through the interfaces.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Platform.h"
#include "app/Windows.h"

// Windows and desktop services that do nothing, for timing the rules alone. Controls
// keep only what the controller reads back (visibility, the timer's state), so the
// rules behave as on screen: no panel shown, no pause.
namespace zk::nullview {

class NullControl : public zk::Control {
public:
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    bool visible = false;
};

// Only visibility survives a write. ForeColor reads 0 even after SetForeColor, so code that
// compares or toggles colours sees the same starting value each time.
class NullLabel : public Label {
public:
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    void SetCaption(const std::string&) override {}
    uint32_t ForeColor() const override { return 0; }
    void SetForeColor(uint32_t) override {}
    uint32_t BackColor() const override { return 0xFFFFFF; }
    void SetBackStyle(int16_t) override {}
    void SetBorderStyle(int16_t) override {}
    int32_t Left() const override { return 0; }
    int32_t Top() const override { return 0; }
    // 22 pixels at 15 twips each, 330 twips, in step with NullPlatform's TwipsPerPixelY.
    int32_t Height() const override { return 22 * 15; }
    bool visible = false;
};

// Left stays 0 whatever SetLeft was given, so a move worked out from the current position starts
// from 0 each time.
class NullBox : public Box {
public:
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    double Left() const override { return 0; }
    void SetLeft(double) override {}
    void SetTop(double) override {}
    void SetWidth(double) override {}
    void SetHeight(double) override {}
    bool visible = false;
};

// Remembers its settings but never ticks. Enabled tells the driving code whether the rules want
// ticks, and Interval how far apart; neither causes a delay.
class NullTimer : public zk::Timer {
public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool e) override { enabled = e; }
    int32_t Interval() const override { return interval; }
    void SetInterval(int32_t ms) override { interval = ms; }
    bool enabled = false;
    int32_t interval = 300;
};

class NullWell : public Well {
public:
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    void SetEnabled(bool) override {}
    void SetMousePointer(int16_t) override {}
    void SetPicture(Photo) override {}
    bool visible = false;
};

// Show and Hide for every window.
template <typename Base>
class NullWindow : public Base {
public:
    // The flag belongs to each window object, so showing one window leaves the others as they
    // were. All start hidden, until Show is called.
    bool Visible() const override { return visible; }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool visible = false;
};

// The logo measures 0 by 0, so layout sums done with its size stay defined; the positions they
// yield are dropped.
class NullBlack : public NullWindow<BlackWindow> {
public:
    void SetLeft(int32_t) override {}
    void SetTop(int32_t) override {}
    void SetWidth(int32_t) override {}
    void SetHeight(int32_t) override {}
    int32_t LogoWidth() const override { return 0; }
    int32_t LogoHeight() const override { return 0; }
    void SetLogoLeft(int32_t) override {}
    void SetLogoTop(int32_t) override {}
    void SetLogoVisible(bool) override {}
};

// Drawing calls leave no trace, so the state of the game can be read only from the rules, not from
// this window. The click handlers are empty too: calling StartClick here starts nothing.
class NullVisual : public NullWindow<VisualWindow> {
public:
    void SetLogic(logic&) override {}
    void Init() override {}
    void ClearBoxes() override {}
    void ClearBugLasers() override {}
    void MoveTemp(int16_t, int16_t) override {}
    void ReInitSmallLasers() override {}
    void Remove(int16_t, int16_t) override {}
    void SaveTemp(int16_t, int16_t) override {}
    void PaintTemp(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) override {}
    void PaintChange(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) override {}
    void RemoveTemp() override {}
    void PaintLaserCorr(int16_t, int16_t, int16_t) override {}
    void ClearLaserCorr(int16_t, int16_t, int16_t) override {}
    // Writes the same control that gameOver() hands out, so the sign's visibility reads alike by
    // either route.
    void DisableGameOver() override { gameOverSign.visible = false; }
    void EnableGameOver() override { gameOverSign.visible = true; }
    void SetTexts() override {}
    void StartClick() override {}
    void OptionsMouseDown() override {}
    void InfoClick() override {}
    void ScoresClicked() override {}
    void ExitClicked() override {}
    void HelpClicked() override {}
    Well& center() override { return well; }
    zk::Control& pause() override { return pauseSign; }
    zk::Control& gameOver() override { return gameOverSign; }
    Label& score() override { return scoreLabel; }
    Label& level() override { return levelLabel; }
    Label& hiscore() override { return hiscoreLabel; }
    zk::Timer& Timer1() override { return timer1; }
    zk::Timer& CursorTimer() override { return cursorTimer; }

    NullWell well;
    NullControl pauseSign, gameOverSign;
    NullLabel scoreLabel, levelLabel, hiscoreLabel;
    NullTimer timer1, cursorTimer;
};

class NullOptions : public NullWindow<OptionsWindow> {
public:
    void SetLogic(logic&) override {}
    void InitControls() override {}
    void SetTexts() override {}
};

// The index is ignored and the four columns share one label, so making topName(1) visible makes
// topScore(5) visible as well. The two cursors likewise share one box. Nothing that depends on
// separate rows can be observed here.
class NullTopTen : public NullWindow<TopTenWindow> {
public:
    void SetLogic(logic&) override {}
    void SetTexts() override {}
    Label& topName(int16_t) override { return label; }
    Label& startLevel(int16_t) override { return label; }
    Label& topLevel(int16_t) override { return label; }
    Label& topScore(int16_t) override { return label; }
    Label& EnterYourName() override { return prompt; }
    Box& cursorBig() override { return box; }
    Box& cursorSmall() override { return box; }
    NullLabel label, prompt;
    NullBox box;
};

class NullMessage2 : public NullWindow<Message2Window> {
public:
    void SetTexts() override {}
};

class NullMessage3 : public NullWindow<Message3Window> {
public:
    void SetLogic(logic&) override {}
    void SetExitText() override {}
    void SetTexts() override {}
};

// Must outlive whatever keeps the references it returns, since they point into its own members.
class NullWindows : public WindowSet {
public:
    BlackWindow& black() override { return blackWindow; }
    VisualWindow& visual() override { return visualWindow; }
    OptionsWindow& options() override { return optionsWindow; }
    TopTenWindow& topTen() override { return topTenWindow; }
    Message2Window& Message2() override { return rules; }
    Message3Window& Message3() override { return info; }

    NullBlack blackWindow;
    NullVisual visualWindow;
    NullOptions optionsWindow;
    NullTopTen topTenWindow;
    NullMessage2 rules;
    NullMessage3 info;
};

// A 1024 x 768 screen at 15 twips per pixel. Rnd gives `random` every time (0.9: every
// block has all four pipes), so a run is repeatable. Set `folder` to a folder of your
// own before the controller is made: start-up writes a fresh score file there.
class NullPlatform : public Platform {
public:
    // Sizes are in twips: 1024 * 15 = 15360 across and 768 * 15 = 11520 down. Dividing by the
    // twips per pixel below gives the pixels back, so the two must change together.
    int32_t ScreenWidth() const override { return 1024 * 15; }
    int32_t ScreenHeight() const override { return 768 * 15; }
    int16_t TwipsPerPixelX() const override { return 15; }
    int16_t TwipsPerPixelY() const override { return 15; }
    void SetScreenPointer(int16_t) override {}
    // The optional always holds a value, so the caller never takes the path for a missing folder,
    // even if the field was not set.
    std::optional<std::string> AppFolder() const override { return folder; }
    void PumpEvents() override {}
    void MessageOk(const std::string&, const std::string&) override {}
    // Answers at once, so a question never holds up a timed run, and whatever it asks is declined.
    int16_t MessageYesNo(const std::string&, const std::string&) override { return kAnswerNo; }
    void PlaySound(const std::string&) override {}
    // Has nothing to seed, as Rnd reads a field. A new value in that field takes effect at the
    // next draw.
    void Randomize() override {}
    double Rnd() override { return random; }
    // Returns to the caller and ends nothing, so a driving loop needs its own stopping condition.
    void Quit() override {}

    std::string folder;
    double random = 0.9;
};

}  // namespace zk::nullview
