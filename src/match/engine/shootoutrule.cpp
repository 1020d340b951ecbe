#include "match/engine/shootoutrule.h"

namespace tarnwick {

bool decidedWithinFiveRounds(int kicks, int gap)
{
    // Before six kicks no lead can be out of reach; from ten on, sudden death decides.
    if (kicks < 6 || kicks > 9)
        return false;
    const int left1 = 5 - (kicks + 1) / 2;
    const int left2 = 5 - kicks / 2;
    return gap > left2 || -gap > left1;
}

} // namespace tarnwick
