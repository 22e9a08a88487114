// No handler runs inside another: the event pump the game runs in the middle of a
// handler repaints and runs timers, but the player's keys and clicks wait until the
// handler has returned, a game tick that comes meanwhile is dropped, and the other
// timers run once after the handler.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/QtPlatform.h"

namespace zk {

namespace {

using Log = std::vector<std::string>;

// Runs the game's pump over and over for a while, as a long step of a tick does.
void PumpFor(Platform& platform, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        platform.PumpEvents();
        QThread::usleep(500);
    }
}

// A window that notes every key and click it gets; `onKey` runs inside the key handler.
class InputWindow : public QWidget {
public:
    explicit InputWindow(Log& log) : log_(log) {
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 200);
    }
    std::function<void()> onKey;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        log_.push_back("key " + e->text().toStdString());
        if (onKey) {
            auto run = std::move(onKey);
            run();
        }
        log_.push_back("key " + e->text().toStdString() + " done");
    }
    void mousePressEvent(QMouseEvent* e) override {
        log_.push_back("click " + std::to_string(e->position().toPoint().x()) + "," +
                       std::to_string(e->position().toPoint().y()));
    }

private:
    Log& log_;
};

// Input as the window system hands it over: queued, to be taken at the next pump.
void QueueKey(QWindow* window, Qt::Key key, const QString& text) {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

void QueueClick(QWindow* window, QPoint at) {
    const QPointF global = window->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

class PlatformReentry : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        handle = window.windowHandle();
    }
    void TearDown() override { window.hide(); }

    QtPlatform platform;
    Log log;
    InputWindow window{log};
    QWindow* handle = nullptr;
};

}  // namespace

TEST_F(PlatformReentry, InputDuringAPumpWaitsAndComesInOrderAfterTheHandler) {
    window.onKey = [&] {
        QueueKey(handle, Qt::Key_B, "b");
        QueueClick(handle, {5, 7});
        QueueKey(handle, Qt::Key_C, "c");
        PumpFor(platform, 30);
        log.push_back("pumped");
    };
    QueueKey(handle, Qt::Key_A, "a");
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() >= 8; }, 2000));
    EXPECT_EQ(log, (Log{"key a", "pumped", "key a done", "key b", "key b done", "click 5,7", "key c", "key c done"}));
}

TEST_F(PlatformReentry, GameTickComingInsideAPumpIsDropped) {
    // The Down key runs a step of the tick itself, which pumps; Timer1 keeps running.
    int ticks = 0, ticksInside = 0, plainTicks = 0;
    bool inside = false;
    GameTimer Timer1(nullptr, 5, GameTimer::Nested::Drop, [&] {
        ++ticks;
        if (inside) ++ticksInside;
    });
    QTimer plain;  // shows that timers did fire inside the pump
    plain.setInterval(5);
    QObject::connect(&plain, &QTimer::timeout, [&] { ++plainTicks; });
    window.onKey = [&] {
        inside = true;
        plain.start();
        PumpFor(platform, 80);
        plain.stop();
        inside = false;
        log.push_back("ticks inside " + std::to_string(ticksInside));
    };
    Timer1.SetEnabled(true);
    QueueKey(handle, Qt::Key_Down, "d");
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 3; }, 2000));
    const int ticksBefore = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= ticksBefore + 3; }, 2000));  // and it goes on
    Timer1.SetEnabled(false);
    EXPECT_GT(plainTicks, 0);
    EXPECT_EQ(ticksInside, 0);
}

TEST_F(PlatformReentry, OtherTimersRunOnceAfterTheHandler) {
    int cursorTicks = 0, gameOverTicks = 0;
    GameTimer CursorTimer(nullptr, 10, GameTimer::Nested::Defer, [&] { ++cursorTicks; });
    GameTimer gameOverTimer(nullptr, 10, GameTimer::Nested::Defer, [&] { ++gameOverTicks; });
    {
        HandlerScope handler;
        CursorTimer.SetEnabled(true);
        gameOverTimer.SetEnabled(true);
        PumpFor(platform, 100);  // about ten ticks of each come and wait
        gameOverTimer.SetEnabled(false);  // a timer stopped meanwhile does not run at all
        PumpFor(platform, 30);
        EXPECT_EQ(cursorTicks, 0);
    }
    EXPECT_EQ(cursorTicks, 1);
    EXPECT_EQ(gameOverTicks, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cursorTicks >= 3; }, 2000));  // then at its own pace
    CursorTimer.SetEnabled(false);
}

TEST_F(PlatformReentry, HandlersOfQtsWorkerThreadsDoNotHoldTheGameBack) {
    // Qt runs some work (its D-Bus connection, for one) in threads of its own, and their
    // events pass through the same application object.
    QThread worker;
    worker.start();
    QObject onWorker;
    onWorker.moveToThread(&worker);
    QSemaphore entered, release;
    QMetaObject::invokeMethod(&onWorker, [&] {
        entered.release();
        release.acquire();
    });
    ASSERT_TRUE(entered.tryAcquire(1, 2000));

    int ticks = 0;
    GameTimer Timer1(nullptr, 5, GameTimer::Nested::Drop, [&] { ++ticks; });
    Timer1.SetEnabled(true);
    const bool ticked = QTest::qWaitFor([&] { return ticks >= 2; }, 1000);
    Timer1.SetEnabled(false);
    release.release();
    worker.quit();
    worker.wait();
    EXPECT_TRUE(ticked) << ticks << " ticks";
}

}  // namespace zk
