// Code on the X11 side (a probe, a desktop hook) may include Xlib before the game's
// headers. Xlib declares `Window` at global scope and defines True and False as macros;
// the game's own names must live beside them. That this file compiles is most of the test.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <type_traits>

#include "app/Startup.h"
#include "app/logic.h"

namespace zk {
namespace {

static_assert(!std::is_same_v<::Window, zk::Window>);

TEST(XlibFirstTest, BothSidesKeepTheirTruthValues) {
    EXPECT_EQ(kTrue, -1);
    EXPECT_EQ(kFalse, 0);
    EXPECT_EQ(True, 1);  // Xlib's own
    EXPECT_EQ(False, 0);
}

}  // namespace
}  // namespace zk
