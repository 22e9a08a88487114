#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <ostream>
#include <string>

#include "app/Startup.h"
#include "app/logic.h"
#include "platform/QtPlatform.h"
#include "tests/fakes/GameFixture.h"
#include "view/main/QtWindowSet.h"

namespace zk {

// The panels' widget tests: panels on a stand-in main window with a controller on fake
// windows, or the game's real windows with a real controller.

// A main window that the panels can stand over and that logs what is asked of it.
class FakeMain : public QWidget, public FakeVisual {
public:
    explicit FakeMain(CallLog& log) : FakeVisual(log) { resize(640, 480); }
};

// The whole game on its real windows, started in a fresh temporary program folder.
class RealGame : public GameFixture {
protected:
    std::unique_ptr<QtPlatform> qtPlatform;
    std::unique_ptr<QtWindowSet> qtWindows;

    void SetUp() override {
        GameFixture::SetUp();
        qtPlatform = std::make_unique<QtPlatform>();
        qtWindows = std::make_unique<QtWindowSet>(*qtPlatform);
        game = std::make_unique<logic>(*qtPlatform, *qtWindows);
    }
    void TearDown() override {
        game.reset();
        qtWindows.reset();
        qtPlatform.reset();
        Startup::Language = "E";
        GameFixture::TearDown();
    }
};

// Readable failures.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QColor& c, std::ostream* os) { *os << "rgb(" << c.red() << "," << c.green() << "," << c.blue() << ")"; }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The caption a control shows: a label's text, a button's or a frame's title.
inline QString CaptionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
    return {};
}

// A named control of a panel; fails the test when there is none.
template <typename T = QWidget>
T* Find(const QWidget& panel, const char* name) {
    T* w = panel.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// How many pixels of `image` inside `r` have exactly the colour `c`.
inline int CountColor(const QImage& image, const QRect& r, const QColor& c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y).rgb() == c.rgb() ? 1 : 0;
    }
    return n;
}

// The whole panel as drawn, its controls in panel coordinates.
inline QImage Picture(QWidget& panel) { return panel.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A control's rectangle in its panel's coordinates.
inline QRect PanelRect(const QWidget& control) {
    return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size());
}

}  // namespace zk
