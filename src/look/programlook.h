#pragma once

namespace tarnwick {

// The Fusion style with the program's selection colours (white on a blue dark enough to read at
// 4.5:1, which Fusion's own light blue does not reach) for the whole application; the program and
// its tests both start with it, so the tests see the colours the user sees.
void applyProgramLook();

} // namespace tarnwick
