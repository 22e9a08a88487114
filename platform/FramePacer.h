#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace zk {

// Shows a control's changes at most once a frame: at once when the last showing is a
// frame old, otherwise when the frame is over. A tick that changes hundreds of cells or
// captions so shows them as it goes, at the screen's pace, instead of paying a repaint
// (and a flush to the window system) for every one.
class FramePacer {
public:
    static constexpr int kFrameMs = 10;

    // `show` shows what waits and says whether there was anything; a showing starts a
    // frame.
    explicit FramePacer(std::function<bool()> show);
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Something waits: shown now when the frame is over, else at its end.
    void ShowSoon();
    // Something waits but is not to be shown inside this call: shown at the end of the
    // frame, or at the event loop's next turn when the frame is over already.
    void ShowLater();
    // Shows what waits now, whatever is left of the frame.
    void ShowNow();

private:
    int FrameLeft() const;

    std::function<bool()> show_;
    QElapsedTimer sinceShown_;
    QTimer timer_;
};

}  // namespace zk
