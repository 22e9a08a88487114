// The widget tests run on Qt's offscreen platform with the game's own application object.
#include <gtest/gtest.h>

#include "assets/Fonts.h"
#include "platform/Application.h"

using namespace zk;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareEnvironment();
    Application app(argc, argv);
    assets::LoadFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
