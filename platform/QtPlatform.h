/*
 * Answers the game's Platform calls with Qt and keeps what must outlast a call: the sound player,
 * the random engine, the pointer shape and the quit request.
 */
#pragma once

#include <random>

#include "app/Platform.h"
#include "platform/Sound.h"

namespace zk {

// The desktop services on Qt.
class QtPlatform : public Platform {
public:
    QtPlatform();

    int32_t ScreenWidth() const override;
    int32_t ScreenHeight() const override;
    int16_t TwipsPerPixelX() const override;
    int16_t TwipsPerPixelY() const override;
    void SetScreenPointer(int16_t pointer) override;
    std::optional<std::string> AppFolder() const override;
    void PumpEvents() override;
    void MessageOk(const std::string& text, const std::string& title) override;
    int16_t MessageYesNo(const std::string& text, const std::string& title) override;
    void PlaySound(const std::string& path) override;
    void Randomize() override;
    double Rnd() override;
    void Quit() override;

    bool QuitRequested() const { return quitRequested_; }

private:
    SoundPlayer sound_;
    std::mt19937_64 engine_;
    // Any value but kDefaultPointer means that one override cursor is on Qt's stack, which the
    // next SetScreenPointer must take off first.
    int16_t pointer_ = kDefaultPointer;
    bool quitRequested_ = false;
};

}  // namespace zk
