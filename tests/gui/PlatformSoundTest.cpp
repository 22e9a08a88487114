// Sounds never hold the game up and never speak: not for a missing file, not without
// an audio output (the usual case on a build server).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <string>
#include <vector>

#include "platform/Sound.h"

namespace {

std::vector<QString> captured;

void Capture(QtMsgType, const QMessageLogContext&, const QString& message) { captured.push_back(message); }

// Collects whatever Qt says on stderr while it lives.
class MessageCatcher {
public:
    MessageCatcher() {
        captured.clear();
        previous_ = qInstallMessageHandler(Capture);
    }
    ~MessageCatcher() { qInstallMessageHandler(previous_); }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

private:
    QtMessageHandler previous_;
};

std::string Beside(const char* name) { return QCoreApplication::applicationDirPath().toStdString() + "/" + name; }

}  // namespace

TEST(PlatformSound, PlaysWithoutWaitingAndSaysNothing) {
    MessageCatcher catcher;
    SoundPlayer player;  // the first look at the outputs is where Qt would complain
    const std::string files[] = {Beside("box.wav"), Beside("line.wav"), Beside("down.wav"),
                                 Beside("no-such-sound.wav"), "/nonexistent/folder/box.wav", Beside("")};
    // Twice over: the same sound again, and a missing file looked for again.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& file : files) {
            QElapsedTimer clock;
            clock.start();
            player.Play(file);
            // "At once" here means no waiting for the sound or for a device; a hang
            // would show as seconds.
            EXPECT_LT(clock.elapsed(), 250) << file;
        }
    }
    QTest::qWait(300);  // loading and playing finish, or fail, in the background
    EXPECT_TRUE(captured.empty()) << captured.front().toStdString();
}
