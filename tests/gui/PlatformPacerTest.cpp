// The frame pacing of the well and the paced labels: a burst of changes shows at most once
// a frame, and the last change always shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <vector>

#include "platform/FramePacer.h"

namespace zk {

namespace {

// A control whose changes wait until the pacer shows them; it notes when it showed.
struct PacedThing {
    QElapsedTimer clock;
    int waiting = 0;
    std::vector<qint64> shownAt;
    FramePacer pacer{[this] {
        if (waiting == 0) return false;
        waiting = 0;
        shownAt.push_back(clock.elapsed());
        return true;
    }};
    PacedThing() { clock.start(); }
};

TEST(PlatformPacer, ABurstShowsAtOnceThenAtMostOnceAFrameAndEndsWithTheLastChange) {
    PacedThing thing;
    ++thing.waiting;
    thing.pacer.ShowSoon();
    EXPECT_EQ(thing.shownAt.size(), 1u);  // the first after a quiet moment shows at once
    for (int i = 0; i < 3000; ++i) {
        ++thing.waiting;
        thing.pacer.ShowSoon();
        if (i % 100 == 0) QCoreApplication::processEvents();  // frames end meanwhile
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return thing.waiting == 0; }, 1000));
    for (size_t i = 1; i < thing.shownAt.size(); ++i) {
        EXPECT_GE(thing.shownAt[i] - thing.shownAt[i - 1], FramePacer::kFrameMs) << "showing " << i;
    }
}

TEST(PlatformPacer, ALaterChangeNeverShowsInsideTheCallButComesAtTheNextTurn) {
    PacedThing thing;
    ++thing.waiting;
    thing.pacer.ShowLater();
    EXPECT_TRUE(thing.shownAt.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return thing.waiting == 0; }, 1000));
    EXPECT_EQ(thing.shownAt.size(), 1u);
}

TEST(PlatformPacer, AShowingWithNothingWaitingStartsNoFrame) {
    PacedThing thing;
    ++thing.waiting;
    thing.pacer.ShowSoon();
    QTest::qWait(2 * FramePacer::kFrameMs);  // that frame is over
    thing.pacer.ShowNow();                   // nothing waits: no new frame begins
    ++thing.waiting;
    thing.pacer.ShowSoon();
    EXPECT_EQ(thing.shownAt.size(), 2u);  // so this change shows at once
}

}  // namespace

}  // namespace zk
