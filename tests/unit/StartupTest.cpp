/*
 * Calls Startup::Main with a fake platform and fake windows for two starts that are not ordinary:
 * a screen scale the game refuses, and a program folder that cannot be found. In the first no game
 * object may be left behind; in the second the game must run fully without touching a file.
 * TheLogic outlives a single test, so the one that creates it also resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/fakes/GameFixture.h"

namespace zk {

using StartupTest = GameFixture;

TEST_F(StartupTest, RefusesAScreenOtherThanFifteenTwipsPerPixel) {
    // One wrong axis is enough to refuse, so each is tried alone and then both together.
    for (auto [x, y] : {std::pair{15, 12}, {12, 15}, {12, 12}}) {
        log.Clear();
        platform.twipsX = static_cast<int16_t>(x);
        platform.twipsY = static_cast<int16_t>(y);
        platform.quit = false;
        Startup::Main(platform, windows);
        EXPECT_TRUE(platform.quit);
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                                   "MessageOk(Please change font size to small in CONTROL PANEL - DISPLAY !|Zirna Kovel 95)",
                                   "Quit"}));
        EXPECT_FALSE(Startup::TheLogic);
    }
}

// Not the working folder, nor "/": with no program folder of its own the game keeps its
// files in memory and says so once.
TEST_F(StartupTest, WithoutItsFolderTheGameReadsAndWritesNoFile) {
    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    // Bait: a path built on an empty AppPath would find this file and give start level 7 instead
    // of 1.
    std::ofstream(FilePath("OPTIONS.TXT")) << " 0 \r\n 7 \r\n 0 \r\n 0 \r\nG\r\n";
    platform.folder = std::nullopt;
    testing::internal::CaptureStderr();
    Startup::Main(platform, windows);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(Startup::TheLogic);
    logic& game = *Startup::TheLogic;
    EXPECT_EQ(Startup::AppPath, "");
    EXPECT_EQ(Startup::SoundPath, "");
    EXPECT_EQ(said,
              "zirna-kovel: the program's own folder cannot be found; the options and the high-score list are kept "
              "in memory only, and no sound plays\n");
    EXPECT_EQ(game.StartLevel(), 1) << "the options file of the working folder was read";
    EXPECT_EQ(game.TopScore[0], 100);
    game.ReturnPressedInOptions();
    game.ExitPressed();
    game.SaveScoresOnEnd();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"OPTIONS.TXT"});
    std::filesystem::current_path(before);
    Startup::TheLogic.reset();
}

}  // namespace zk
