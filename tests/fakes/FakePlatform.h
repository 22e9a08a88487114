#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/Platform.h"
#include "tests/fakes/CallLog.h"

namespace zk {

// A platform for tests: a 1024 x 768 screen at 15 twips per pixel, a scripted or seeded
// random generator, and a log of pumps, sounds, pointers and message boxes.
class FakePlatform : public Platform {
public:
    explicit FakePlatform(CallLog& log) : log_(log) {}

    int32_t screenWidthPx = 1024;
    int32_t screenHeightPx = 768;
    int16_t twipsX = 15;
    int16_t twipsY = 15;
    std::optional<std::string> folder = "/tmp/zk-test";
    int16_t yesNoAnswer = kAnswerNo;
    bool quit = false;
    int pumps = 0;
    // Runs inside every pump, to stand for events that arrive in the middle of a step.
    std::function<void()> onPump;
    // Numbers handed out by Rnd, in order and round again; empty: a seeded engine.
    std::vector<double> randoms;

    int32_t ScreenWidth() const override { return screenWidthPx * twipsX; }
    int32_t ScreenHeight() const override { return screenHeightPx * twipsY; }
    int16_t TwipsPerPixelX() const override { return twipsX; }
    int16_t TwipsPerPixelY() const override { return twipsY; }
    void SetScreenPointer(int16_t pointer) override { log_.Add(Call("ScreenPointer", pointer)); }
    std::optional<std::string> AppFolder() const override { return folder; }
    void PumpEvents() override {
        ++pumps;
        log_.Add("Pump");
        if (onPump) onPump();
    }
    void MessageOk(const std::string& text, const std::string& title) override {
        log_.Add("MessageOk(" + text + "|" + title + ")");
    }
    int16_t MessageYesNo(const std::string& text, const std::string& title) override {
        log_.Add("MessageYesNo(" + text + "|" + title + ")");
        return yesNoAnswer;
    }
    void PlaySound(const std::string& path) override {
        log_.Add("Sound(" + path.substr(path.find_last_of('/') + 1) + ")");
    }
    void Randomize() override { ++reseeds; }
    double Rnd() override {
        if (!randoms.empty()) return randoms[next_++ % randoms.size()];
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    }
    void Quit() override {
        quit = true;
        log_.Add("Quit");
    }

    int reseeds = 0;
    std::mt19937 engine{20261221};

private:
    CallLog& log_;
    size_t next_ = 0;
};

}  // namespace zk
