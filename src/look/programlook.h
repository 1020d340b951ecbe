#pragma once

#include <QPalette>

namespace tarnwick {

// The given palette with the program's selection colours: white on a blue dark enough to read
// at 4.5:1, which the Fusion style's own light blue does not reach.
QPalette programPalette(QPalette base);

// The program's style (Fusion with borders and focus frames that stand out) and its palette for the
// whole application; the program and its tests both start with it, so the tests see the colours the
// user sees.
void applyProgramLook();

} // namespace tarnwick
