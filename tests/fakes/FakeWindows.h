/*
 * Implements the window interfaces with plain public fields in place of widgets. FakeWindows owns
 * one fake per window and hands them all the same CallLog, so calls on different windows fall into
 * one sequence. Some setters store and log, others only store, and drawing calls only log; a test
 * therefore looks in the fields for some outcomes and in the log for others. Writing a field
 * directly leaves no line. The log is held by reference and must outlive the fakes.
 */
#pragma once

#include <array>
#include <string>

#include "app/Windows.h"
#include "tests/fakes/CallLog.h"

namespace zk {

// Recording stand-ins for the six windows: they keep the state the controller sets and
// log every operation, so tests can assert both the outcome and the order of view calls.

class FakeControl : public Control {
public:
    // The name becomes the prefix of the log lines, which tells controls of the same type apart:
    // hiding the one named "pause" logs "pause.Visible=0".
    FakeControl(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override {
        visible = v;
        log_.Add(name_ + ".Visible=" + (v ? "1" : "0"));
    }
    bool visible = false;

protected:
    CallLog& log_;
    std::string name_;
};

// Only the caption is logged, as in "score.Caption=120". Visibility, colour and styles change
// silently, so their order among other calls cannot be read from the log.
class FakeLabel : public Label {
public:
    FakeLabel(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    void SetCaption(const std::string& text) override {
        caption = text;
        log_.Add(name_ + ".Caption=" + text);
    }
    uint32_t ForeColor() const override { return foreColor; }
    void SetForeColor(uint32_t rgb) override { foreColor = rgb; }
    // The interface calls overridden here only read the background colour and the position; a test
    // that needs other values writes the fields.
    uint32_t BackColor() const override { return backColor; }
    void SetBackStyle(int16_t s) override { backStyle = s; }
    void SetBorderStyle(int16_t s) override { borderStyle = s; }
    int32_t Left() const override { return left; }
    int32_t Top() const override { return top; }
    int32_t Height() const override { return height; }

    bool visible = false;
    std::string caption;
    uint32_t foreColor = 0xFFFFC0;
    uint32_t backColor = 0xFFFFFF;
    int16_t backStyle = 0;
    int16_t borderStyle = 0;
    // Positions and sizes are in twips, 15 to a pixel: a height of 22 pixels is 330.
    int32_t left = 0, top = 0, height = 22 * 15;

private:
    CallLog& log_;
    std::string name_;
};

// Takes no log at all: its place, size and visibility can be checked only through the fields,
// which hold the last values set.
class FakeBox : public Box {
public:
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    double Left() const override { return left; }
    void SetLeft(double t) override { left = t; }
    void SetTop(double t) override { top = t; }
    void SetWidth(double t) override { width = t; }
    void SetHeight(double t) override { height = t; }
    bool visible = false;
    double left = 0, top = 0, width = 0, height = 0;
};

// No clock runs behind it. Enabling it sets a flag and logs the call, and nothing fires however
// long it stays enabled.
class FakeTimer : public Timer {
public:
    // In interval(interval) the outer name is the member and the inner one the parameter. The
    // starting interval is not logged; only SetInterval adds a line.
    FakeTimer(CallLog& log, std::string name, int32_t interval) : interval(interval), log_(log), name_(std::move(name)) {}
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool e) override {
        enabled = e;
        log_.Add(name_ + ".Enabled=" + (e ? "1" : "0"));
    }
    int32_t Interval() const override { return interval; }
    void SetInterval(int32_t ms) override {
        interval = ms;
        log_.Add(name_ + ".Interval=" + std::to_string(ms));
    }
    bool enabled = false;
    int32_t interval;

private:
    CallLog& log_;
    std::string name_;
};

// Its lines carry the prefix "center", after the accessor that returns it, although FakeVisual's
// field is called `well`.
class FakeWell : public Well {
public:
    explicit FakeWell(CallLog& log) : log_(log) {}
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override {
        visible = v;
        log_.Add(std::string("center.Visible=") + (v ? "1" : "0"));
    }
    void SetEnabled(bool e) override {
        enabled = e;
        log_.Add(std::string("center.Enabled=") + (e ? "1" : "0"));
    }
    // Stored without a line, unlike the other setters here.
    void SetMousePointer(int16_t p) override { pointer = p; }
    void SetPicture(Photo p) override {
        // Kept as a number so that it can be logged; the enum's own values start the comparison,
        // and -1 means that no picture has been set.
        picture = static_cast<int>(p);
        log_.Add(Call("center.Picture", picture));
    }
    bool visible = false;
    bool enabled = false;
    int16_t pointer = 0;
    int picture = -1;  // none yet

private:
    CallLog& log_;
};

// Holds what the window fakes share: the visible flag, the log and the name. It does not derive
// from a window interface, so each window fake inherits from both and overrides Visible, Show and
// Hide itself to reach this state.
class FakeWindow {
public:
    FakeWindow(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    bool visible = false;

protected:
    // Logs the call even if the window is already in that state, so two Shows in a row leave two
    // lines.
    void LogShow(bool v) {
        visible = v;
        log_.Add(name_ + (v ? ".Show" : ".Hide"));
    }
    CallLog& log_;
    std::string name_;
};

class FakeBlack : public BlackWindow, public FakeWindow {
public:
    explicit FakeBlack(CallLog& log) : FakeWindow(log, "black") {}
    bool Visible() const override { return visible; }
    void Show() override { LogShow(true); }
    void Hide() override { LogShow(false); }
    void SetLeft(int32_t t) override { left = t; }
    void SetTop(int32_t t) override { top = t; }
    void SetWidth(int32_t t) override { width = t; }
    void SetHeight(int32_t t) override { height = t; }
    // The logo has a fixed size of 347 x 165 pixels, which is 5205 x 2475 twips, for code that
    // places it by its size.
    int32_t LogoWidth() const override { return 347 * 15; }
    int32_t LogoHeight() const override { return 165 * 15; }
    void SetLogoLeft(int32_t t) override { logoLeft = t; }
    void SetLogoTop(int32_t t) override { logoTop = t; }
    void SetLogoVisible(bool v) override {
        logoVisible = v;
        log_.Add(std::string("zkLogo.Visible=") + (v ? "1" : "0"));
    }
    // The window's left and top start at -1, so a 0 there shows that it was set. Moves and resizes
    // are not logged.
    int32_t left = -1, top = -1, width = 0, height = 0, logoLeft = 0, logoTop = 0;
    bool logoVisible = true;
};

// The board calls keep no picture of the board: each is logged with its arguments, y before x, and
// then the four pipe values in the order up, down, left, right where it has them. What was drawn
// has to be read from the log.
class FakeVisual : public VisualWindow, public FakeWindow {
public:
    // The names given here are the prefixes found in the log, and the intervals, 300 and 1000 ms,
    // are what the timers report until SetInterval is called.
    explicit FakeVisual(CallLog& log)
        : FakeWindow(log, "visual"),
          well(log),
          pauseSign(log, "pause"),
          gameOverSign(log, "gameOver"),
          scoreLabel(log, "score"),
          levelLabel(log, "level"),
          hiscoreLabel(log, "hiscore"),
          timer1(log, "Timer1", 300),
          cursorTimer(log, "CursorTimer", 1000) {}

    bool Visible() const override { return visible; }
    void Show() override { LogShow(true); }
    void Hide() override { LogShow(false); }
    // Keeps the address only, so the controller must outlive its use through this pointer, which
    // is null until the call.
    void SetLogic(logic& c) override { controller = &c; }
    void Init() override { log_.Add("visual.Init"); }

    void ClearBoxes() override { log_.Add("ClearBoxes"); }
    void ClearBugLasers() override { log_.Add("ClearBugLasers"); }
    void MoveTemp(int16_t y, int16_t x) override { log_.Add(Call("MoveTemp", y, x)); }
    void ReInitSmallLasers() override { log_.Add("ReInitSmallLasers"); }
    void Remove(int16_t y, int16_t x) override { log_.Add(Call("Remove", y, x)); }
    void SaveTemp(int16_t y, int16_t x) override { log_.Add(Call("SaveTemp", y, x)); }
    void PaintTemp(int16_t y, int16_t x, int16_t u, int16_t d, int16_t l, int16_t r) override {
        log_.Add(Call("PaintTemp", y, x, u, d, l, r));
    }
    void PaintChange(int16_t y, int16_t x, int16_t u, int16_t d, int16_t l, int16_t r) override {
        log_.Add(Call("PaintChange", y, x, u, d, l, r));
    }
    void RemoveTemp() override { log_.Add("RemoveTemp"); }
    void PaintLaserCorr(int16_t y, int16_t x, int16_t n) override { log_.Add(Call("PaintLaserCorr", y, x, n)); }
    void ClearLaserCorr(int16_t y, int16_t x, int16_t n) override { log_.Add(Call("ClearLaserCorr", y, x, n)); }
    // Sets the sign's field directly, so the log gets this one line and no "gameOver.Visible=0",
    // which a SetVisible through gameOver() would add. EnableGameOver works the same way.
    void DisableGameOver() override {
        gameOverSign.visible = false;
        log_.Add("DisableGameOver");
    }
    void EnableGameOver() override {
        gameOverSign.visible = true;
        log_.Add("EnableGameOver");
    }
    void SetTexts() override { log_.Add("visual.SetTexts"); }

    // The click handlers stop at the log: none of them calls the controller.
    void StartClick() override { log_.Add("StartClick"); }
    void OptionsMouseDown() override { log_.Add("OptionsMouseDown"); }
    void InfoClick() override { log_.Add("InfoClick"); }
    void ScoresClicked() override { log_.Add("ScoresClicked"); }
    void ExitClicked() override { log_.Add("ExitClicked"); }
    void HelpClicked() override { log_.Add("HelpClicked"); }

    // The accessors return the fields below by reference, so what is set through the interface
    // shows at once in the field a test reads.
    Well& center() override { return well; }
    Control& pause() override { return pauseSign; }
    Control& gameOver() override { return gameOverSign; }
    Label& score() override { return scoreLabel; }
    Label& level() override { return levelLabel; }
    Label& hiscore() override { return hiscoreLabel; }
    Timer& Timer1() override { return timer1; }
    Timer& CursorTimer() override { return cursorTimer; }

    logic* controller = nullptr;
    FakeWell well;
    FakeControl pauseSign, gameOverSign;
    FakeLabel scoreLabel, levelLabel, hiscoreLabel;
    FakeTimer timer1, cursorTimer;
};

class FakeOptions : public OptionsWindow, public FakeWindow {
public:
    explicit FakeOptions(CallLog& log) : FakeWindow(log, "options") {}
    bool Visible() const override { return visible; }
    void Show() override { LogShow(true); }
    void Hide() override { LogShow(false); }
    void SetLogic(logic& c) override { controller = &c; }
    void InitControls() override { log_.Add("options.InitControls"); }
    void SetTexts() override { log_.Add("options.SetTexts"); }
    logic* controller = nullptr;
};

// The high-score table as four arrays of ten labels, one array to a column and one label to a row,
// with the name prompt and two cursor boxes beside them.
class FakeTopTen : public TopTenWindow, public FakeWindow {
public:
    explicit FakeTopTen(CallLog& log)
        : FakeWindow(log, "topTen"),
          names(MakeRow(log, "topName")),
          starts(MakeRow(log, "startLevel")),
          levels(MakeRow(log, "topLevel")),
          scores(MakeRow(log, "topScore")),
          prompt(log, "EnterYourName") {
        prompt.foreColor = 0x000000;  // window text
        prompt.backColor = 0xFFFFFF;  // window background
        for (int i = 0; i < 10; ++i) {
            // Rows 0, 1, 8 and 9 start at 6 pixels, the others at 5. Rows are 27 pixels apart: row
            // 3 lies at 57 + 81 = 138 pixels, or 2070 twips.
            names[i].left = (i < 2 || i > 7 ? 6 : 5) * 15;
            names[i].top = (57 + 27 * i) * 15;
        }
    }
    bool Visible() const override { return visible; }
    void Show() override { LogShow(true); }
    void Hide() override { LogShow(false); }
    void SetLogic(logic& c) override { controller = &c; }
    void SetTexts() override { log_.Add("topTen.SetTexts"); }
    // The row is an index from 0 to 9; the array's [] does not check it.
    Label& topName(int16_t r) override { return names[r]; }
    Label& startLevel(int16_t r) override { return starts[r]; }
    Label& topLevel(int16_t r) override { return levels[r]; }
    Label& topScore(int16_t r) override { return scores[r]; }
    Label& EnterYourName() override { return prompt; }
    Box& cursorBig() override { return big; }
    Box& cursorSmall() override { return small; }

    logic* controller = nullptr;
    std::array<FakeLabel, 10> names, starts, levels, scores;
    FakeLabel prompt;
    FakeBox big, small;

private:
    // Static because it runs while the members are still being built. The labels are written out
    // one by one since a FakeLabel cannot be made without a log and a name; the digit is the row,
    // as in "topName3.Caption=".
    static std::array<FakeLabel, 10> MakeRow(CallLog& log, const std::string& n) {
        return {FakeLabel(log, n + "0"), FakeLabel(log, n + "1"), FakeLabel(log, n + "2"), FakeLabel(log, n + "3"),
                FakeLabel(log, n + "4"), FakeLabel(log, n + "5"), FakeLabel(log, n + "6"), FakeLabel(log, n + "7"),
                FakeLabel(log, n + "8"), FakeLabel(log, n + "9")};
    }
};

class FakeMessage2 : public Message2Window, public FakeWindow {
public:
    explicit FakeMessage2(CallLog& log) : FakeWindow(log, "Message2") {}
    bool Visible() const override { return visible; }
    void Show() override { LogShow(true); }
    void Hide() override { LogShow(false); }
    void SetTexts() override { log_.Add("Message2.SetTexts"); }
};

// Logs SetExitText apart from SetTexts, so a test can tell which of the two was asked for.
class FakeMessage3 : public Message3Window, public FakeWindow {
public:
    explicit FakeMessage3(CallLog& log) : FakeWindow(log, "Message3") {}
    bool Visible() const override { return visible; }
    void Show() override { LogShow(true); }
    void Hide() override { LogShow(false); }
    void SetLogic(logic& c) override { controller = &c; }
    void SetExitText() override { log_.Add("Message3.SetExitText"); }
    void SetTexts() override { log_.Add("Message3.SetTexts"); }
    logic* controller = nullptr;
};

// Owns the fakes by value, so they live as long as the set. The accessors give the interfaces,
// while the fields give a test the concrete types; `rules` and `info` are what Message2() and
// Message3() return, and they log under those names.
class FakeWindows : public WindowSet {
public:
    explicit FakeWindows(CallLog& log)
        : blackWindow(log), visualWindow(log), optionsWindow(log), topTenWindow(log), rules(log), info(log) {}
    BlackWindow& black() override { return blackWindow; }
    VisualWindow& visual() override { return visualWindow; }
    OptionsWindow& options() override { return optionsWindow; }
    TopTenWindow& topTen() override { return topTenWindow; }
    Message2Window& Message2() override { return rules; }
    Message3Window& Message3() override { return info; }

    FakeBlack blackWindow;
    FakeVisual visualWindow;
    FakeOptions optionsWindow;
    FakeTopTen topTenWindow;
    FakeMessage2 rules;
    FakeMessage3 info;
};

}  // namespace zk
