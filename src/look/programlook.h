#pragma once

namespace tarnwick {

// The program's style for the whole application: Fusion with borders and focus frames that stand
// out, and selection colours (white on a blue dark enough to read at 4.5:1, which Fusion's own
// light blue does not reach); the program and its tests both start with it, so the tests see the
// colours the user sees.
void applyProgramLook();

} // namespace tarnwick
