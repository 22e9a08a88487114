#include "assets/Cursors.h"

#include "assets/Pictures.h"

namespace zk::assets {

// Where each pointer's picture marks the point it points at.
QPoint HotSpot(std::string_view cursorName) {
    static constexpr struct {
        std::string_view name;
        int x, y;
    } kHotSpots[] = {
        {"cursor-main", 6, 7},   // the arrow's tip
        {"cursor-hand", 6, 0},   // the fingertip
        {"cursor-well", 15, 7},  // just above the shaft, so the arrow hangs below the point
        {"cursor-panel", 2, 4},  // the arrow's tip
    };
    for (const auto& spot : kHotSpots) {
        if (spot.name == cursorName) return {spot.x, spot.y};
    }
    return {0, 0};
}

QCursor GameCursor(std::string_view cursorName) {
    const QPixmap& pixmap = Pixmap(cursorName);
    if (pixmap.isNull()) return QCursor(Qt::ArrowCursor);
    const QPoint hot = HotSpot(cursorName);
    return QCursor(pixmap, hot.x(), hot.y());
}

}  // namespace zk::assets
