// The ends from outside: a signal saves once the running handler has returned (a
// question left open is answered No first) and then ends the program by that signal;
// later signals add nothing; the application's last moment saves too; a signal that was
// ignored at start stays ignored, and the old handling comes back afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <signal.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/EndRequests.h"
#include "platform/QtPlatform.h"

namespace zk {

namespace {

using Log = std::vector<std::string>;

// An end that notes what it was asked for instead of ending the test program.
struct Recorder {
    Log log;
    EndRequests Make() {
        return EndRequests([this] { log.push_back("save"); },
                           [this](int signal) { log.push_back("end " + std::to_string(signal)); });
    }
};

void PumpFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void (*HandlerOf(int signal))(int) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

}  // namespace

TEST(PlatformEnd, ASignalSavesAfterTheRunningHandlerAndEndsByThatSignalOnce) {
    Recorder recorder;
    {
        const EndRequests ends = recorder.Make();
        {
            HandlerScope handler;
            raise(SIGTERM);
            PumpFor(100);  // the pump sees the signal, and holds the save back
            EXPECT_TRUE(recorder.log.empty());
        }
        EXPECT_EQ(recorder.log, (Log{"save", "end " + std::to_string(SIGTERM)}));
        raise(SIGHUP);
        raise(SIGINT);
        PumpFor(100);
        EXPECT_EQ(recorder.log.size(), 2u);
    }
    EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL);
}

TEST(PlatformEnd, AQuestionLeftOpenIsAnsweredNoBeforeTheSave) {
    Recorder recorder;
    QtPlatform platform;
    const EndRequests ends = recorder.Make();
    int16_t answer = 0;
    QElapsedTimer clock;
    {
        HandlerScope handler;  // the Escape key's handler asks
        QTimer::singleShot(50, [] { raise(SIGHUP); });
        // Should the signal leave the box open, this closes it, late.
        QTimer::singleShot(3000, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
        });
        clock.start();
        answer = platform.MessageYesNo("Do you really want to quit Zirna Kovel", "System message");
        recorder.log.push_back("answered");
    }
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(recorder.log, (Log{"answered", "save", "end " + std::to_string(SIGHUP)}));
}

TEST(PlatformEnd, TheApplicationsLastMomentSaves) {
    Recorder recorder;
    const EndRequests ends = recorder.Make();
    ASSERT_TRUE(QMetaObject::invokeMethod(QApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(recorder.log, Log{"save"});
}

TEST(PlatformEnd, ASignalIgnoredAtStartStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction old {};
    sigaction(SIGHUP, &ignore, &old);
    Recorder recorder;
    {
        const EndRequests ends = recorder.Make();
        EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
        EXPECT_NE(HandlerOf(SIGTERM), SIG_DFL);
        raise(SIGHUP);
        PumpFor(50);
        EXPECT_TRUE(recorder.log.empty());
    }
    EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
    sigaction(SIGHUP, &old, nullptr);
}

}  // namespace zk
