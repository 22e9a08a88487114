#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace zk {

// The ends that come from outside the game: SIGTERM, SIGHUP and SIGINT, and the desktop's
// logout (the session's request to save, the application's last moment). Each runs
// `save`, so that the player loses nothing, on the window thread and never inside another
// handler: once the running handler has returned. A signal first answers No to a question
// left open (its box would hold that handler for ever), and after the save runs `end`,
// which by default ends the program as that signal does by default, so that whoever sent
// it sees it in the exit status.
//
// The signal handler itself only writes the signal's number into a pipe, which the event
// loop watches. A signal that the program was started with ignored (nohup, a job in the
// background) stays ignored.
class EndRequests : public QObject {
public:
    using End = std::function<void(int signal)>;

    explicit EndRequests(std::function<void()> save, End end = EndBySignal);
    ~EndRequests() override;
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

    // Removes what the program leaves behind (the runtime folder it made), then raises
    // the signal again with its default action.
    [[noreturn]] static void EndBySignal(int signal);

private:
    void SignalArrived();

    std::function<void()> save_;
    End end_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    bool ending_ = false;  // a signal is being acted upon: later ones add nothing
};

}  // namespace zk
