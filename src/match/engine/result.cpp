#include "match/engine/matchengine.h"

#include "platform/random.h"

namespace tarnwick {

void MatchEngine::ShowResult() {}
void MatchEngine::PenResult() {}

} // namespace tarnwick
