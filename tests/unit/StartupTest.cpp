#include <gtest/gtest.h>

#include "tests/fakes/GameFixture.h"

using StartupTest = GameFixture;

TEST_F(StartupTest, RefusesAScreenOtherThanFifteenTwipsPerPixel) {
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
