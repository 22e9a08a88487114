// The desktop services of our Qt layer: the screen, the program's folder (and the
// sounds read from it), the pointer of the whole screen and the two message boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/QtPlatform.h"
#include "platform/Sound.h"

namespace zk {

namespace {

// What a test saw of a message box before it answered it.
struct BoxSeen {
    // Stays false when no box was noted, so the tests assert it first; the other fields mean
    // nothing until it is true.
    bool shown = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Looks for the modal box every 10 ms from inside its own loop, notes what it shows and
// answers it with `answer`; it always answers, so a failing check never hangs the run.
BoxSeen* AnswerNextBox(std::function<void(QMessageBox*)> answer) {
    // The caller owns the result and must keep it alive until the box is answered, because the
    // timer callback writes into it through a plain pointer.
    auto* seen = new BoxSeen;
    auto* poll = new QTimer;
    poll->setInterval(10);
    // Everything is captured by value, since the callback runs long after this function has
    // returned.
    QObject::connect(poll, &QTimer::timeout, [poll, seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box is up yet, so the timer keeps running and looks again at the next tick.
        if (!box) return;
        // Stopped before the answer, so no later tick can note or answer a box twice. deleteLater
        // is needed because the timer is still emitting the signal that called this code.
        poll->stop();
        poll->deleteLater();
        seen->shown = box->isVisible();
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen->buttons.push_back(box->standardButton(b));
        // defaultButton() is null when the box has no default set; the field then keeps NoButton.
        if (box->defaultButton()) seen->defaultButton = box->standardButton(box->defaultButton());
        // Comes last: the answer closes the box and ends its modal loop, so all notes must be
        // taken before it.
        answer(box);
    });
    poll->start();
    return seen;
}

// `which` must be a button the box really has, as button() returns null for any other.
std::function<void(QMessageBox*)> Click(QMessageBox::StandardButton which) {
    return [which](QMessageBox* box) { box->button(which)->click(); };
}

// The key goes to the box itself and not to one of its buttons, so this tries the dialog's own
// handling: Return takes the default button, Escape the cancelling one.
std::function<void(QMessageBox*)> Press(Qt::Key key) {
    return [key](QMessageBox* box) { QTest::keyClick(box, key); };
}

}  // namespace

// An inch has 1440 twips, so 96 dots per inch give 1440 / 96 = 15 twips per pixel. The two
// assertions on the screen come first because 15 is right only at that density.
TEST(PlatformScreen, FifteenTwipsPerPixelAt96DotsPerInch) {
    QtPlatform platform;
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->logicalDotsPerInchX(), 96);
    ASSERT_EQ(screen->logicalDotsPerInchY(), 96);
    EXPECT_EQ(platform.TwipsPerPixelX(), 15);
    EXPECT_EQ(platform.TwipsPerPixelY(), 15);
    // Screen sizes are reported in twips as well: a screen 1024 pixels wide must give 15360.
    EXPECT_EQ(platform.ScreenWidth(), screen->geometry().width() * 15);
    EXPECT_EQ(platform.ScreenHeight(), screen->geometry().height() * 15);
}

TEST(PlatformFolder, IsTheProgramsOwnFolderWithoutATrailingSlash) {
    QtPlatform platform;
    const std::optional<std::string> folder = platform.AppFolder();
    ASSERT_TRUE(folder);
    // front() and back() below are undefined on an empty string, so an empty folder has to end the
    // test here.
    ASSERT_FALSE(folder->empty());
    EXPECT_EQ(folder->front(), '/');
    EXPECT_NE(folder->back(), '/');
    EXPECT_EQ(*folder, QFileInfo(QCoreApplication::applicationFilePath()).absolutePath().toStdString());
}

// A folder name need not be valid UTF-8; as a QString it would name another file.
TEST(PlatformFolder, SoundFilesAreReadByTheirPathsBytes) {
    // mkdtemp writes the name it chose over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/zk-sound-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    const std::string base = pattern;
    // The byte ff occurs nowhere in valid UTF-8, and e9 would need continuation bytes after it, so
    // decoding this name to text and encoding it again cannot give the same bytes.
    const std::string folder = base + "/caf\xe9\xff";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string bytes = "RIFF, or anything: the bytes come back as they are";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(folder + "/box.wav", std::ios::binary) << bytes;

    const std::optional<QByteArray> read = ReadSoundFile(folder + "/box.wav");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toStdString(), bytes);
    // Missing, a folder, a FIFO (not waited for): nothing.
    ASSERT_EQ(mkfifo((folder + "/line.wav").c_str(), 0600), 0);
    // The empty name leaves the folder's own path. The FIFO has no writer, so an ordinary blocking
    // open for reading would hang here.
    for (const char* name : {"/down.wav", "", "/line.wav"}) EXPECT_FALSE(ReadSoundFile(folder + name)) << name;
    std::filesystem::remove_all(base);
}

// Pointer 11 is the hourglass and 1 the arrow, both set as an override for the whole application;
// 0 removes the override, so each window shows its own cursor again.
TEST(PlatformPointer, HourglassArrowAndEachWindowsOwn) {
    QtPlatform platform;
    struct Step {
        int16_t pointer;
        bool overridden;
        Qt::CursorShape shape;
    };
    // Each change replaces the one before, so after 0 no override is left stacked.
    const Step steps[] = {{11, true, Qt::WaitCursor}, {11, true, Qt::WaitCursor}, {1, true, Qt::ArrowCursor},
                          {0, false, Qt::ArrowCursor}, {0, false, Qt::ArrowCursor}, {1, true, Qt::ArrowCursor},
                          {11, true, Qt::WaitCursor},  {0, false, Qt::ArrowCursor}};
    for (const Step& step : steps) {
        platform.SetScreenPointer(step.pointer);
        // Null means that Qt's stack of override cursors is empty. Had 11, 11, 1 been pushed one
        // on another, a single restore for 0 would leave a cursor here and fail the step.
        const QCursor* cursor = QApplication::overrideCursor();
        ASSERT_EQ(cursor != nullptr, step.overridden) << "pointer " << step.pointer;
        if (cursor) {
            EXPECT_EQ(cursor->shape(), step.shape) << "pointer " << step.pointer;
        }
    }
}

TEST(PlatformMessage, OkBoxHasOkAloneNoIconAndClosesOnEveryAnswer) {
    QtPlatform platform;
    for (const auto& answer : {Click(QMessageBox::Ok), Press(Qt::Key_Return), Press(Qt::Key_Escape)}) {
        // Must be set up before the call below, which returns only once the box has been answered
        // from within its own loop.
        std::unique_ptr<BoxSeen> seen(AnswerNextBox(answer));
        platform.MessageOk("Please change font size to small in CONTROL PANEL - DISPLAY !", "Zirna Kovel 95");
        ASSERT_TRUE(seen->shown);
        EXPECT_EQ(seen->text, "Please change font size to small in CONTROL PANEL - DISPLAY !");
        EXPECT_EQ(seen->title, "Zirna Kovel 95");
        EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen->buttons, std::vector{QMessageBox::Ok});
        // The box must be gone whichever way it was answered; one left open would also be found by
        // the next round's poll.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(PlatformMessage, YesNoBoxIsCriticalWithNoAsDefaultAndSixForYes) {
    QtPlatform platform;
    struct Case {
        const char* how;
        std::function<void(QMessageBox*)> answer;
        int16_t result;
    };
    // Yes gives 6 and No gives 7. Return gives 7 because No is the default, and Escape counts as
    // No, so only a deliberate Yes confirms.
    const Case cases[] = {{"Yes clicked", Click(QMessageBox::Yes), 6},
                          {"No clicked", Click(QMessageBox::No), 7},
                          {"Return takes the default", Press(Qt::Key_Return), 7},
                          {"Escape", Press(Qt::Key_Escape), 7}};
    for (const Case& c : cases) {
        std::unique_ptr<BoxSeen> seen(AnswerNextBox(c.answer));
        EXPECT_EQ(platform.MessageYesNo("Do you really want to quit Zirna Kovel", "System message"), c.result) << c.how;
        ASSERT_TRUE(seen->shown) << c.how;
        EXPECT_EQ(seen->text, "Do you really want to quit Zirna Kovel");
        EXPECT_EQ(seen->title, "System message");
        EXPECT_EQ(seen->icon, QMessageBox::Critical);
        // Two buttons in all, with Yes and No both found below, means exactly these two. Their
        // order is left open because it depends on the desktop style.
        EXPECT_EQ(seen->buttons.size(), 2u);
        EXPECT_NE(std::find(seen->buttons.begin(), seen->buttons.end(), QMessageBox::Yes), seen->buttons.end());
        EXPECT_NE(std::find(seen->buttons.begin(), seen->buttons.end(), QMessageBox::No), seen->buttons.end());
        EXPECT_EQ(seen->defaultButton, QMessageBox::No);
    }
}

}  // namespace zk
