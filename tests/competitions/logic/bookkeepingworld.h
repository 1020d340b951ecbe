#pragma once

#include "competitions/data/competitionfiles.h"
#include "competitions/logic/bookkeeping.h"
#include "fakes/fakes.h"
#include "match/engine/declare.h"
#include "match/engine/matchengine.h"

#include <QDir>
#include <QStringList>

namespace tarnwick::test {

// The bookkeeping of one competition in a program folder, and an engine that ends its matches as
// the match window does.
struct BookkeepingWorld {
    BookkeepingWorld(const QString& programFolder, CompetitionMode mode, const QString& name)
        : folder(programFolder), competition{mode, name}
    {
        QDir(folder).mkpath("Leagues");
        QDir(folder).mkpath("Tournies");
    }

    // Ends a match: home and away as handed over, the sides as shown at the end (after a change
    // of ends side 1 shows the away team).
    void finish(int number, const QString& home, int homeGoals, const QString& away, int awayGoals,
                bool swapped = false)
    {
        MatchState& s = engine.state();
        s = MatchState{};
        s.mode = competition.mode;
        s.matchNumber = number;
        s.Team1Name = home;
        s.Team2Name = away;
        s.venue = "Park, Town";
        s.attendanceLine = "Total Attendence: 900 (90%)";
        MatchSide& first = s.side[swapped ? 1 : 0];
        MatchSide& second = s.side[swapped ? 0 : 1];
        first.name = home;
        first.goals = first.checkedScore = homeGoals;
        second.name = away;
        second.goals = second.checkedScore = awayGoals;
        engine.recordResult();
    }
    // A level knock-out decided on penalties; equal penalties go to the toss, which picks side 1.
    void shootOut(int number, const QString& home, const QString& away, int goals, int pens1,
                  int pens2)
    {
        finish(number, home, goals, away, goals);
        MatchState& s = engine.state();
        s.side[0].shootOutGoals = pens1;
        s.side[1].shootOutGoals = pens2;
        random.push({0});
        engine.recordShootOutResult();
    }
    void goal(const QString& player, const QString& team)
    {
        MatchState s;
        s.ScorerName = player;
        s.ScorerTeam = team;
        books.storeScorer(s);
    }

    QString folder;
    FakeDialogs dialogs;
    FakeSound sound;
    FakeClock clock;
    ScriptedRandom random;
    CompetitionState competition;
    QStringList reloads;
    CompetitionBookkeeping books{folder, competition, dialogs,
                                 [this](const QString& file) { reloads << file; }};
    Declare declare;
    MatchEngine engine{random, sound, clock, books, declare};
};

} // namespace tarnwick::test
