#include "match/engine/matchengine.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/sound.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tarnwick {
namespace {

// A goal's pause must not sleep here: only the engine's own work is measured.
class InstantClock : public Clock {
public:
    double secondsSinceMidnight() const override { return 0; }
    void wait(double) override {}
};

class SilentSound : public Sound {
public:
    void play(const QString&) override {}
};

double wallSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

TeamSheet sheet(const QString& name, int skill)
{
    TeamSheet t;
    t.name = name;
    t.overallSkill = skill;
    for (int i = 0; i < 10; ++i)
        t.outfieldPlayers << name + QString::number(i);
    for (int i = 0; i < 6; ++i)
        t.scorerCandidates << name + QString::number(i);
    return t;
}

void BM_SimulatedMinute(benchmark::State& state)
{
    ClockRandom random(20240601, wallSeconds);
    SilentSound sound;
    InstantClock clock;
    NoBookkeeping books;
    Declare declare;
    MatchEngine engine(random, sound, clock, books, declare);
    MatchSetup setup;
    // Strong sides score most often, so goal sequences are part of the measurement.
    setup.team1 = sheet(QStringLiteral("Reds"), 99);
    setup.team2 = sheet(QStringLiteral("Blues"), 99);
    setup.settings.simulationType = SimulationType::Full;
    setup.settings.capacity = QStringLiteral("25000");
    setup.settings.weather = QStringLiteral("Clear Skies");
    engine.Setup(setup);
    engine.onStartPeriod();

    for (auto _ : state) {
        // Stay inside the first half, so every minute is an ordinary one.
        MatchState& s = engine.state();
        s.MatchMinute = 10;
        s.commentary.clear();
        s.summary.clear();
        engine.playMinute();
        benchmark::DoNotOptimize(s.MatchClock);
    }
}
BENCHMARK(BM_SimulatedMinute)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarnwick
