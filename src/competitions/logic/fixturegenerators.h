#pragma once

#include "competitions/logic/fixturetable.h"

#include <QStringList>

namespace tarnwick {

class Random;

// Exchanges rows a and b, each drawn over rows 0 to n - 1 after a reseed, n times. Pairs are never
// turned round: only the order of the rows changes.
void shuffleRows(FixtureTable& table, int n, Random& random);

// Rows a double round robin of the teams needs: C x (C - 1).
qint64 leagueFixtureRows(qsizetype teams);

// A double round robin in random order: every ordered pair of distinct teams once, appended after
// FixtureCount (which Auto Fixtures has set to 0), then all rows shuffled.
void LeagueFixture(FixtureTable& table, const QStringList& teams, Random& random);

// A first round pairing the first half of the sorted teams with the second half, shuffled, then
// the rounds of winners: "Winner 1" v "Winner 2", "Winner 3" v "Winner 4", ... up to the final.
// teamCounter is the number of teams the panel shows; it decides the placeholder rows.
void KnockOutFixture(FixtureTable& table, const QStringList& teams, int teamCounter,
                     Random& random);

} // namespace tarnwick
