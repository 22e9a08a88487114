#pragma once

class QWidget;

namespace zk {

// What a window asks of the window manager beyond Qt's window flags.

// Leaves a top-level window out of taskbars and pagers (the EWMH states skip-taskbar and
// skip-pager), for a window that is no place of its own for the player, such as the
// backdrop. Call it before the window is first shown: Qt keeps the states it finds on a
// window when it maps it, and the window manager reads them then. Only X11 has them;
// elsewhere nothing happens.
void LeaveOutOfTaskbars(QWidget& window);

}  // namespace zk
