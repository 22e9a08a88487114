#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "app/logic.h"
#include "tests/fakes/GameFixture.h"
#include "view/main/BlackForm.h"
#include "view/main/QtWindowSet.h"
#include "view/main/VisualForm.h"
#include "view/panels/Message2Form.h"
#include "view/panels/Message3Form.h"
#include "view/panels/OptionsForm.h"
#include "view/panels/TopTenForm.h"
#include "view/playfield/WellView.h"

namespace zk {

// The real windows on Qt's offscreen platform, started as the program starts them, in a
// fresh program folder. The platform is the recording fake: a 1024 x 768 screen, pumps
// that only count (unless a test makes them pump), sounds and message boxes logged.
class MainScreen : public GameFixture {
protected:
    using Item = texts::MenuItem;

    std::unique_ptr<QtWindowSet> screen;  // the real windows, in place of the fixture's fakes
    VisualForm* visual = nullptr;         // hides the fake main window of the fixture

    void TearDown() override {
        GameFixture::TearDown();
        screen.reset();
    }

    // The start-up: the backdrop, the options file, the main window with its panels,
    // the score file. The calls it made are forgotten.
    void Start() {
        screen = std::make_unique<QtWindowSet>(platform);
        game = std::make_unique<logic>(platform, *screen);
        visual = &screen->visualForm();
        log.Clear();
    }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    bool FileExists(const std::string& name) const { return std::filesystem::exists(dir + "/" + name); }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Mouse events as the window system delivers them: to the topmost control under the
    // point of the main window.
    QWindow* Win() const { return visual->windowHandle(); }
    void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Win(), button, Qt::NoModifier, at);
    }
    void DoubleClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseDClick(Win(), button, Qt::NoModifier, at);
    }
    void PressAt(QPoint at, Qt::MouseButton button) { QTest::mousePress(Win(), button, Qt::NoModifier, at); }
    void ReleaseAt(QPoint at, Qt::MouseButton button) { QTest::mouseRelease(Win(), button, Qt::NoModifier, at); }
    void MoveTo(QPoint at) { QTest::mouseMove(Win(), at); }
    static QPoint Middle(const QWidget& w) { return w.geometry().center(); }

    // A key of the main window with the characters it yields.
    void Key(Qt::Key key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(visual, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(visual, &release);
    }

    // A block falling at (row, column) of an empty board, with its Up section a pipe and
    // the three others plain.
    void FallingBlockAt(int16_t row, int16_t column) {
        game->StartNewGame();
        visual->Timer1().SetInterval(3600000);  // running, but no tick moves the block under the test
        game->GameState = Falling;
        game->BlockRow = row;
        game->BlockCol = column;
        game->BlockUp = 3;
        game->BlockDown = 1;
        game->BlockLeft = 1;
        game->BlockRight = 1;
        game->CanDrop = kTrue;
    }

    // A game that has just ended with a score that entered the list: its name waits,
    // the GAME OVER sign shows.
    void GameOverWithNameWaiting() {
        game->Score = 5000;
        game->SaveScore();
        ASSERT_EQ(game->GameState, NameEntry);
        visual->EnableGameOver();
    }

    void Pause() {
        visual->pause().SetVisible(true);
        game->Paused(true);
    }

    bool Shown(const Window& w) const { return w.Visible(); }
    bool Lit(Item item) { return !visual->litBall(item).isHidden(); }
    int Sounds(const std::string& file) const { return log.Count("Sound(" + file + ")"); }
};

}  // namespace zk
