/*
 * One clock and one single-shot timer decide when show_ runs, and every showing goes through
 * ShowNow, which cancels a waiting timer first.
 */
#include "platform/FramePacer.h"

#include <algorithm>

namespace zk {

FramePacer::FramePacer(std::function<bool()> show) : show_(std::move(show)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { ShowNow(); });
}

void FramePacer::ShowSoon() {
    if (FrameLeft() == 0) {
        ShowNow();
    } else if (!timer_.isActive()) {
        timer_.start(FrameLeft());
    }
}

void FramePacer::ShowLater() {
    if (!timer_.isActive()) timer_.start(FrameLeft());
}

void FramePacer::ShowNow() {
    timer_.stop();
    // A call that found nothing to show starts no frame, so the next change isn't held back.
    if (show_()) sinceShown_.start();
}

int FramePacer::FrameLeft() const {
    if (!sinceShown_.isValid()) return 0;
    // With 4 ms gone, 6 remain; after 25 ms the negative rest becomes 0.
    return static_cast<int>(std::max<qint64>(0, kFrameMs - sinceShown_.elapsed()));
}

}  // namespace zk
