#pragma once

#include <QApplication>

#include <functional>
#include <vector>

namespace zk {

// The application object, which also keeps the rule that no handler runs inside another.
// The game pumps events in the middle of its handlers so that every change shows at
// once; user input is held back there (see QtPlatform::PumpEvents), and timer ticks that
// arrive inside such a pump are either dropped (the game tick) or run once the outermost
// handler has returned (the other timers).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // True while an event handler, or code marked with HandlerScope, is running.
    static bool InHandler();
    // Runs fn once the outermost running handler has returned (at once when none runs).
    static void Defer(std::function<void()> fn);
    // Runs what was deferred; called as the outermost handler returns.
    static void RunDeferred();
};

// Marks code that runs outside any event handler (the start-up) as a handler.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Sets the environment our event handling relies on. Call before the application object
// is made: with the glib dispatcher, input held back by an excluding pump would stay
// stuck until the next X event. Without a runtime folder of the session, it gives the
// program one: the user's own, reused by every run, or, when a folder of that name is
// not the user's alone, one made for this run, which goes when the program ends.
void PrepareEnvironment();

// Removes the runtime folder made for this run, if any. It runs by itself when the
// program returns from main or calls exit; a program that ends otherwise calls it first.
void RemoveOwnRuntimeFolder();

}  // namespace zk
