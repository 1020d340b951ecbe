/*
 * Test double for the engine's bookkeeping: either store call appends one entry with values copied
 * out of the match state at that moment, so a test can check them after the state has moved on.
 */
#pragma once

#include "match/engine/matchengine.h"

#include <vector>

namespace tarnwick::test {

// Keeps what each bookkeeping call saw, in call order.
class RecordingBookkeeping : public MatchBookkeeping {
public:
    enum class Kind { Scorer, Result };
    struct Call {
        Kind kind;
        MatchOutcome outcome;
        QString scorerName;
        QString scorerTeam;
        // Length of the summary at the call, which shows whether the result lines went in before
        // the store.
        qsizetype summaryLines;
    };

    void storeScorer(const MatchState& m) override { record(Kind::Scorer, m); }
    void storeResult(const MatchState& m) override { record(Kind::Result, m); }

    std::vector<Kind> kinds() const
    {
        std::vector<Kind> out;
        for (const Call& c : calls)
            out.push_back(c.kind);
        return out;
    }

    std::vector<Call> calls;

private:
    void record(Kind kind, const MatchState& m)
    {
        calls.push_back({kind, m.outcome, m.ScorerName, m.ScorerTeam, m.summary.size()});
    }
};

} // namespace tarnwick::test
