#pragma once

class QWidget;

namespace tarnwick {

// The width a window needs for its whole title in the title bar, beside the window manager's
// icon and buttons. The program cannot measure that bar, so it allows for a bold title a fifth
// larger than the window's font and for four buttons two lines high.
int titleBarWidth(const QWidget& window);

} // namespace tarnwick
