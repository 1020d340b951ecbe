#include "match/engine/declare.h"

namespace tarnwick {

Declare& Declare::instance()
{
    static Declare declare;
    return declare;
}

int Declare::PlayPhrases() { return 0; }
int Declare::GoalPhrases() { return 0; }
int Declare::MissPhrases() { return 0; }
int Declare::FoulPhrases() { return 0; }
int Declare::BlockPhrases() { return 0; }
int Declare::SavePhrases() { return 0; }
int Declare::PenaltyGoalPhrases() { return 0; }
int Declare::PenaltyMissPhrases() { return 0; }

} // namespace tarnwick
