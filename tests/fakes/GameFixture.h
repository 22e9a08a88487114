/*
 * Gives each test its own folder and one call log handed to both fakes, with the static Startup
 * settings set anew before a controller exists. Tests call Start() themselves, so they can first
 * prepare files or fakes for start-up.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "app/logic.h"
#include "tests/fakes/FakePlatform.h"
#include "tests/fakes/FakeWindows.h"

namespace zk {

// A controller on fake windows in a fresh temporary program folder.
class GameFixture : public ::testing::Test {
protected:
    // Declared first: members are built in order, and both fakes take it in their initializers.
    CallLog log;
    FakePlatform platform{log};
    FakeWindows windows{log};
    FakeVisual& visual = windows.visualWindow;
    std::string dir;
    std::unique_ptr<logic> game;

    void SetUp() override {
        // A writable array, since mkdtemp replaces the six X's in place.
        char pattern[] = "/tmp/zk-test-XXXXXX";
        dir = mkdtemp(pattern);
        platform.folder = dir;
        Startup::AppPath = dir + "/";
        Startup::SoundPath = dir + "/";
        Startup::TwipsX = 15;
        Startup::TwipsY = 15;
        Startup::Language = "E";
    }
    void TearDown() override {
        // The controller goes first, while its folder and fakes still exist.
        game.reset();
        std::error_code ec;
        // With an error code, a failed removal does not throw.
        std::filesystem::remove_all(dir, ec);
    }

    // Creates the controller (start-up) and forgets the calls start-up made.
    logic& Start() {
        game = std::make_unique<logic>(platform, windows);
        log.Clear();
        return *game;
    }

    std::string FilePath(const std::string& name) const { return dir + "/" + name; }
};

}  // namespace zk
