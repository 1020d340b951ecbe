#pragma once

#include "fakes/fakes.h"
#include "match/engine/matchengine.h"

#include <gtest/gtest.h>

namespace tarnwick::test::live {

// Remembers what the engine handed over, so a test can tell what was stored and when.
struct StoredByMatch : MatchBookkeeping {
    void storeScorer(const MatchState& m) override
    {
        scorers << m.ScorerName + QStringLiteral(" (") + m.ScorerTeam + QStringLiteral(")");
    }
    void storeResult(const MatchState&) override { ++results; }

    QStringList scorers;
    int results = 0;
};

// Ten outfield players "<name> O0".."O9" and six scorer candidates "<name> S0".."S5".
inline TeamSheet teamSheet(const QString& name, int skill)
{
    TeamSheet t;
    t.name = name;
    t.overallSkill = skill;
    for (int i = 0; i < 10; ++i)
        t.outfieldPlayers << QStringLiteral("%1 O%2").arg(name).arg(i);
    for (int i = 0; i < 6; ++i)
        t.scorerCandidates << QStringLiteral("%1 S%2").arg(name).arg(i);
    return t;
}

inline constexpr int kTarget = 7;
// Possession rolls that give the ball to side 1 and to side 2.
inline constexpr int kPossessionSide1 = 0;
inline constexpr int kPossessionSide2 = 2;

// An engine over fakes, set up as a full-simulation match of Reds (skill 60, goal odds 6000)
// against Blues (skill 40, goal odds 8000) with goal target kTarget. Draws are scripted per
// simulated second; a quiet second gives side 1 the ball and no goal.
class LiveEngine : public ::testing::Test {
protected:
    MatchSetup matchSetup(CompetitionMode mode = CompetitionMode::Friendly, bool extraTime = false,
                          bool shootOut = false)
    {
        MatchSetup setup;
        setup.team1 = teamSheet(QStringLiteral("Reds"), 60);
        setup.team2 = teamSheet(QStringLiteral("Blues"), 40);
        setup.settings = {QStringLiteral("Arena"),
                          QStringLiteral("Town"),
                          QStringLiteral("25000"),
                          QStringLiteral("Clear Skies"),
                          SimulationType::Full,
                          extraTime,
                          shootOut};
        setup.mode = mode;
        setup.matchNumber = 3;
        setup.programFolder = folder.path(); // holds no stadium list
        return setup;
    }
    void setUpMatch(CompetitionMode mode = CompetitionMode::Friendly, bool extraTime = false,
                    bool shootOut = false)
    {
        // A competition without a stadium list draws no weather: crowd, then goal target.
        random.push({57, kTarget});
        engine.Setup(matchSetup(mode, extraTime, shootOut));
        random.asked.clear();
        random.reseeds = 0;
    }

    void quietSeconds(int count, int roll = kPossessionSide1)
    {
        for (int i = 0; i < count; ++i)
            random.push({roll, 0, 1});
    }
    // A second in which the given side (0 or 1) scores with candidate `scorer` and phrase `phrase`.
    void goalSecond(int side, int scorer = 0, int phrase = 0, int roll = kPossessionSide1)
    {
        random.push({roll, side == 0 ? kTarget : 0, side == 0 ? 0 : kTarget, scorer, phrase});
    }
    // Ball, then the foul and share draws of a minute without shot, foul or new share.
    void quietEnd(int ballX = 2500) { random.push({ballX, 300, 0, 0}); }
    void quietMinute()
    {
        random.push({1});
        quietSeconds(60);
        quietEnd();
    }
    // Presses the period button and plays quiet minutes until the timer stops; returns the ticks.
    int playQuietPeriod()
    {
        engine.onStartPeriod();
        int ticks = 0;
        while (engine.state().timerEnabled && ticks < 200) {
            quietMinute();
            engine.onTimerTick();
            ++ticks;
        }
        return ticks;
    }

    MatchState& st() { return engine.state(); }

    QTemporaryDir folder;
    FakeSound sound;
    FakeClock clock;
    ScriptedRandom random;
    StoredByMatch books;
    Declare declare;
    MatchEngine engine{random, sound, clock, books, declare};
};

} // namespace tarnwick::test::live
