#include "match/engine/matchengine.h"

#include "platform/random.h"

namespace tarnwick {

void MatchEngine::instant_Click() {}
void MatchEngine::InstantMain() {}
void MatchEngine::InstantScores() {}
void MatchEngine::InstantPenalty() {}

} // namespace tarnwick
