#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Vocabulary.h"

namespace zk {

// The desktop services the controller relies on: the screen, the pointer, the program's
// folder, the event pump, message boxes, sound, random numbers and the way out.
// Implemented on Qt in platform/; tests use a recording fake.
class Platform {
public:
    virtual ~Platform() = default;

    // The screen's size in twips and its twips per pixel (1440 / logical dpi).
    virtual int32_t ScreenWidth() const = 0;
    virtual int32_t ScreenHeight() const = 0;
    virtual int16_t TwipsPerPixelX() const = 0;
    virtual int16_t TwipsPerPixelY() const = 0;

    // The pointer of the whole screen: kDefaultPointer (each window's own), kArrowPointer
    // or kHourglassPointer.
    virtual void SetScreenPointer(int16_t pointer) = 0;

    // The folder the program file lives in, as the file system's bytes (a name need not be
    // valid UTF-8), without a trailing "/" (so the root folder is ""); nothing when it
    // cannot be found.
    virtual std::optional<std::string> AppFolder() const = 0;

    // Repaints and handles pending window events at once. User input and nested game
    // ticks are held back until the running handler has returned.
    virtual void PumpEvents() = 0;

    // A modal box with an OK button alone and no icon.
    virtual void MessageOk(const std::string& text, const std::string& title) = 0;
    // A modal box with Yes and No, the critical icon and No as default; kAnswerYes or
    // kAnswerNo.
    virtual int16_t MessageYesNo(const std::string& text, const std::string& title) = 0;

    // Plays a WAVE file without waiting for it. A missing file or no audio device
    // plays nothing and reports nothing.
    virtual void PlaySound(const std::string& path) = 0;

    // Reseeds the generator from the clock; Rnd gives numbers spread evenly over [0, 1).
    virtual void Randomize() = 0;
    virtual double Rnd() = 0;

    // Ends the program at once, running no window's closing code.
    virtual void Quit() = 0;
};

}  // namespace zk
