#include "match/engine/matchengine.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/sound.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tarnwick {
namespace {

constexpr int kOdds1 = 2100; // the strongest side
constexpr int kOdds2 = 4000;
constexpr int kNormalTimeDraws = 2 * 5340;

class StillClock : public Clock {
public:
    double secondsSinceMidnight() const override { return 0; }
    void wait(double) override {}
};

class MuteSound : public Sound {
public:
    void play(const QString&) override {}
};

double wallSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// What the instant match must be measured against: its goal draws alone.
void BM_BareGoalDraws(benchmark::State& state)
{
    ClockRandom generator(20240601, wallSeconds);
    Random& random = generator;
    for (auto _ : state) {
        int sum = 0;
        // Each step makes one draw for each side, so 10680 draws take 5340 steps.
        for (int i = 0; i < kNormalTimeDraws; i += 2) {
            sum += random.draw(kOdds1);
            sum += random.draw(kOdds2);
        }
        // Keeps the compiler from dropping draws whose sum is otherwise unused.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareGoalDraws);

// Normal time only, as a league match plays it.
void BM_InstantNormalTime(benchmark::State& state)
{
    ClockRandom random(20240601, wallSeconds);
    MuteSound sound;
    StillClock clock;
    NoBookkeeping books;
    Declare declare;
    MatchEngine engine(random, sound, clock, books, declare);
    // A reference into the engine, so the resets inside the loop reach the match it plays.
    MatchState& s = engine.state();
    s.Team1Name = s.side[0].name = QStringLiteral("Reds");
    s.Team2Name = s.side[1].name = QStringLiteral("Blues");
    s.scorerCandidates = {QStringList{"A", "B", "C"}, QStringList{"D", "E", "F"}};
    s.side[0].goalOdds = kOdds1;
    s.side[1].goalOdds = kOdds2;
    s.GoalTarget = 37;
    s.mode = CompetitionMode::League;
    for (auto _ : state) {
        // Each pass starts at 0-0 with an empty summary; otherwise goals and text would pile up
        // from pass to pass.
        for (MatchSide& side : s.side)
            side.goals = 0;
        s.summary.clear();
        engine.playInstantMatch();
        benchmark::DoNotOptimize(s.summary.size());
    }
}
BENCHMARK(BM_InstantNormalTime);

} // namespace
} // namespace tarnwick
