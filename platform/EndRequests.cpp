#include "platform/EndRequests.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/Application.h"

namespace zk {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// What the handler may touch: a plain int, set before any handler is installed.
volatile sig_atomic_t writeEnd = -1;

struct Previous {
    bool replaced = false;
    struct sigaction action {};
};
std::array<Previous, kSignals.size()> previous;

// Async-signal-safe: one write into a non-blocking pipe, with errno kept for the code
// the signal interrupted.
extern "C" void OnSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (writeEnd >= 0) {
        const ssize_t written = write(writeEnd, &number, 1);
        (void)written;  // a full pipe already holds a signal
    }
    errno = saved;
}

}  // namespace

EndRequests::EndRequests(std::function<void()> save, End end) : save_(std::move(save)), end_(std::move(end)) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;  // no pipe: the signals keep their default
    writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { SignalArrived(); });
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction old {};
        if (sigaction(kSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (sigaction(kSignals[i], &action, nullptr) == 0) previous[i] = {true, old};
    }

    // The logout: the session asks for the data first; the application's last moment
    // also comes when it is ended in ways the game did not choose.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { Application::Defer(save_); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Application::Defer(save_); });
}

EndRequests::~EndRequests() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (previous[i].replaced) sigaction(kSignals[i], &previous[i].action, nullptr);
        previous[i] = {};
    }
    writeEnd = -1;
    for (const int fd : pipe_) {
        if (fd >= 0) close(fd);
    }
}

void EndRequests::SignalArrived() {
    unsigned char numbers[16];
    int signal = 0;
    while (read(pipe_[0], numbers, sizeof numbers) > 0) {
        if (signal == 0) signal = numbers[0];
    }
    if (signal == 0 || ending_) return;
    ending_ = true;
    // A question nobody answers would hold the end back for ever (its box runs inside
    // the handler that asked): it is answered No, and that handler returns.
    if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget())) question->reject();
    Application::Defer([this, signal] {
        save_();
        end_(signal);
    });
}

void EndRequests::EndBySignal(int signal) {
    RemoveOwnRuntimeFolder();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);  // not reached: the default action of these signals ends the program
}

}  // namespace zk
