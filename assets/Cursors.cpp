#include "assets/Cursors.h"

#include "assets/Pictures.h"

namespace assets {

QPoint HotSpot(std::string_view) { return {0, 0}; }

QCursor GameCursor(std::string_view cursorName) {
    const QPixmap& pixmap = Pixmap(cursorName);
    if (pixmap.isNull()) return QCursor(Qt::ArrowCursor);
    const QPoint hot = HotSpot(cursorName);
    return QCursor(pixmap, hot.x(), hot.y());
}

}  // namespace assets
