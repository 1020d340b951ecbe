#include "match/engine/matchengine.h"

#include "platform/random.h"

namespace tarnwick {

void MatchEngine::CommentaryMain() {}
void MatchEngine::AfterShot() {}
void MatchEngine::AfterFoul() {}

} // namespace tarnwick
