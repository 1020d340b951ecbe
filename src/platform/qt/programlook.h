#pragma once

#include <QColor>
#include <QPalette>

namespace tarnwick {

// The selection colour of every list and table: dark enough that white text reads on it at
// 4.5:1, which the Fusion style's own light blue does not reach.
inline const QColor kSelectionColour(0x1f, 0x5f, 0x9e);

// The given palette with the program's selection colours.
QPalette programPalette(QPalette base);

// The Fusion style and the program's palette for the whole application; the program and its
// tests both start with it, so the tests see the colours the user sees.
void applyProgramLook();

} // namespace tarnwick
