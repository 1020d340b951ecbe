#include "match/engine/matchengine.h"

#include "platform/random.h"
#include "platform/sound.h"

namespace tarnwick {

void MatchEngine::kick_Click() {}
void MatchEngine::nextshot_Click() {}
void MatchEngine::PenaltyCall() {}

} // namespace tarnwick
