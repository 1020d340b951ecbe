/*
 * Estimates the width from font metrics alone, as the title's advance plus an allowance for
 * buttons.
 */
#include "look/titlewidth.h"

#include <QFontMetrics>
#include <QWidget>

namespace tarnwick {

int titleBarWidth(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    const QFontMetrics title(font);
    // A line spacing of 16 gives 4 * 2 * 16 = 128 pixels.
    const int buttons = 4 * 2 * window.fontMetrics().lineSpacing();
    return title.horizontalAdvance(window.windowTitle()) + buttons;
}

} // namespace tarnwick
