#pragma once

namespace tarnwick {

// After `kicks` kicks of the first five rounds (side 1 kicks first), with gap = side 1's goals
// minus side 2's: true when the side behind cannot catch up with the kicks it has left. Side 1
// has kicked one more than side 2 after an odd number of kicks, so the rule is not symmetric.
bool decidedWithinFiveRounds(int kicks, int gap);

} // namespace tarnwick
