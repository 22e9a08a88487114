// The game's timers: never early, restarted by disabling and enabling, and a new
// interval takes hold at once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <vector>

#include "platform/Controls.h"

namespace zk {

namespace {

// Ticks of one timer, in milliseconds from when the clock was last reset.
struct TickClock {
    QElapsedTimer clock;
    std::vector<double> ticks;
    void Reset() {
        ticks.clear();
        clock.start();
    }
    void Tick() { ticks.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6); }
    // Runs events until `count` ticks came or `limitMs` passed.
    bool WaitFor(size_t count, int limitMs = 3000) {
        return QTest::qWaitFor([&] { return ticks.size() >= count; }, limitMs);
    }
};

// Timers may come late on a busy machine, never early; a coarse timer would come up
// to 5% early, which sped the game up.
constexpr double kSlackMs = 1.0;

}  // namespace

TEST(PlatformTimer, TicksNeverComeBeforeTheirTime) {
    TickClock clock;
    GameTimer timer(nullptr, 50, GameTimer::Nested::Drop, [&] { clock.Tick(); });
    clock.Reset();
    timer.SetEnabled(true);
    ASSERT_TRUE(clock.WaitFor(8));
    timer.SetEnabled(false);
    for (size_t k = 0; k < clock.ticks.size(); ++k)
        EXPECT_GE(clock.ticks[k], 50.0 * static_cast<double>(k + 1) - kSlackMs) << "tick " << k + 1;
}

TEST(PlatformTimer, DisablingAndEnablingStartsTheIntervalAfresh) {
    TickClock clock;
    GameTimer timer(nullptr, 150, GameTimer::Nested::Drop, [&] { clock.Tick(); });
    clock.Reset();
    timer.SetEnabled(true);
    QTest::qWait(100);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    clock.Reset();
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    ASSERT_TRUE(clock.WaitFor(1));
    timer.SetEnabled(false);
    // Resuming the old count would have ticked about 50 ms after the restart.
    EXPECT_GE(clock.ticks[0], 150.0 - kSlackMs);
}

TEST(PlatformTimer, NewIntervalTakesHoldWhileRunningAndWaitsWhileDisabled) {
    TickClock clock;
    GameTimer timer(nullptr, 5000, GameTimer::Nested::Drop, [&] { clock.Tick(); });

    // While disabled, a new interval starts nothing.
    timer.SetInterval(20);
    EXPECT_EQ(timer.Interval(), 20);
    EXPECT_FALSE(timer.Enabled());
    clock.Reset();
    QTest::qWait(80);
    EXPECT_TRUE(clock.ticks.empty());

    // While running, the next tick comes one new interval after the change.
    timer.SetInterval(5000);
    timer.SetEnabled(true);
    QTest::qWait(30);
    clock.Reset();
    timer.SetInterval(40);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 40);
    ASSERT_TRUE(clock.WaitFor(3, 2000));
    timer.SetEnabled(false);
    EXPECT_GE(clock.ticks[0], 40.0 - kSlackMs);
    EXPECT_GE(clock.ticks[2], 120.0 - kSlackMs);
}

}  // namespace zk
