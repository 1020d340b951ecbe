/*
 * Fills a panel's table with fixtures: pairs are appended and then shuffled from row 0, so the
 * count must be 0 beforehand for the shuffle to cover just the new rows.
 */
#include "competitions/logic/fixturegenerators.h"

#include "platform/random.h"

#include <utility>

namespace tarnwick {

void shuffleRows(FixtureTable& table, int n, Random& random)
{
    for (int i = 0; i < n; ++i) {
        random.reseed();
        const int a = random.draw(n);
        random.reseed();
        const int b = random.draw(n);
        std::swap(table.rows[a], table.rows[b]);
    }
}

qint64 leagueFixtureRows(qsizetype teams)
{
    return teams < 2 ? 0 : static_cast<qint64>(teams) * (teams - 1);
}

void LeagueFixture(FixtureTable& table, const QStringList& teams, Random& random)
{
    const int c = static_cast<int>(teams.size());
    for (int i = 0; i + 1 < c; ++i) {
        for (int j = i + 1; j < c; ++j) {
            table.append({teams[i], teams[j]});
            table.append({teams[j], teams[i]});
        }
    }
    shuffleRows(table, table.FixtureCount, random);
}

void KnockOutFixture(FixtureTable& table, const QStringList& teams, int teamCounter, Random& random)
{
    const int half = static_cast<int>(teams.size()) / 2;
    for (int i = 0; i < half; ++i)
        table.append({teams[i], teams[i + half]});
    // Shuffled before the placeholder rows are added, which must keep their places because they
    // refer to match numbers.
    shuffleRows(table, half, random);
    // Eight teams give 6, so k runs 1, 3, 5 and three rows follow the first four.
    const int lastPair = teamCounter - 2;
    for (int k = 1; k <= lastPair; k += 2)
        table.append({winnerPlaceholder(k), winnerPlaceholder(k + 1)});
}

} // namespace tarnwick
