/*
 * Checks the generated fixture tables and the text of a fixture line. A generator first lays out
 * its pairings in a fixed order and then shuffles rows by exchanges that take two random draws
 * apiece. Scripted draws let the tests fix the exact order, while seeded ones check properties
 * that hold for any order. The random source also records the bound of each draw, which shows how
 * many rows the shuffle covers.
 */
#include "competitions/logic/fixturegenerators.h"
#include "fakes/fakes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tarnwick {
namespace {

using test::ScriptedRandom;

// Two-digit numbers make name order agree with index order, so teams[i] can be worked out from i.
QStringList teamNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Team %1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// Draws that always exchange a row with itself.
void pushSelfExchanges(ScriptedRandom& random, int rows)
{
    for (int i = 0; i < rows; ++i)
        random.push({i, i});
}

TEST(LeagueFixture, EveryOrderedPairOnceWhateverTheDraws)
{
    for (int c : {2, 3, 4, 20, 32}) {
        SCOPED_TRACE(c);
        const QStringList teams = teamNames(c);
        ScriptedRandom random(static_cast<std::uint64_t>(c));
        FixtureTable table;
        LeagueFixture(table, teams, random);
        // The loop below indexes rows up to this count, so a wrong count has to stop the test.
        ASSERT_EQ(table.FixtureCount, c * (c - 1));
        std::set<std::pair<QString, QString>> pairs;
        for (int r = 0; r < table.FixtureCount; ++r) {
            const FixtureRow& row = table.rows[r];
            EXPECT_NE(row.home, row.away);
            EXPECT_TRUE(teams.contains(row.home) && teams.contains(row.away));
            pairs.insert({row.home, row.away});
        }
        // The set drops duplicates. As many distinct pairs as rows, with no team against itself,
        // means that each ordered pair occurs exactly once: 20 teams give 20 * 19 = 380.
        EXPECT_EQ(pairs.size(), static_cast<size_t>(c * (c - 1)));
        // Each exchange takes two reseeded draws over all rows.
        EXPECT_EQ(random.reseeds, 2 * c * (c - 1));
        // For three teams this is twelve draws, two for each of the six rows, with the bound 6
        // every time.
        EXPECT_EQ(random.asked, std::vector<int>(2 * c * (c - 1), c * (c - 1)));
    }
}

TEST(LeagueFixture, RowsMoveWholeAndSelfExchangesKeepPairingOrder)
{
    const QStringList abc{"A", "B", "C"};
    // The order before shuffling: the two home sides of a pair stand next to each other, and the
    // pairs follow the team list.
    const QList<FixtureRow> pairing{{"A", "B"}, {"B", "A"}, {"A", "C"},
                                    {"C", "A"}, {"B", "C"}, {"C", "B"}};
    ScriptedRandom same;
    pushSelfExchanges(same, 6);
    FixtureTable table;
    LeagueFixture(table, abc, same);
    EXPECT_EQ(table.rows, pairing);

    // Exchanging rows 0 and 5 then 5 and 0 again, and 1 with 4: pairs keep their home sides.
    ScriptedRandom swaps;
    // The first exchange swaps A v B with C v B, the second swaps B v A with B v C, and the third
    // undoes the first. Just rows 1 and 4 end up changed, and the last three pairs of draws move
    // nothing.
    swaps.push({0, 5, 1, 4, 5, 0, 2, 2, 3, 3, 4, 4});
    FixtureTable swapped;
    LeagueFixture(swapped, abc, swaps);
    EXPECT_EQ(swapped.rows,
              (QList<FixtureRow>{
                  {"A", "B"}, {"B", "C"}, {"A", "C"}, {"C", "A"}, {"B", "A"}, {"C", "B"}}));
}

TEST(LeagueFixture, FewerThanTwoTeamsWriteNothing)
{
    for (const QStringList& teams : {QStringList{}, QStringList{"A"}}) {
        ScriptedRandom random;
        FixtureTable table;
        LeagueFixture(table, teams, random);
        EXPECT_EQ(table.FixtureCount, 0);
        EXPECT_TRUE(table.rows.isEmpty());
        // With no rows there is no valid range to draw from, so the random source must not be
        // asked at all.
        EXPECT_TRUE(random.asked.empty());
    }
}

TEST(KnockOutFixture, FirstHalfMeetsSecondHalfThenTheWinners)
{
    const QStringList teams{"a", "b", "c", "d", "e", "f", "g", "h"};
    ScriptedRandom random(3);
    FixtureTable table;
    KnockOutFixture(table, teams, 8, random);
    ASSERT_EQ(table.FixtureCount, 7);
    // Only the four first-round rows are shuffled.
    EXPECT_EQ(random.asked, std::vector<int>(8, 4));
    // A set, because the seeded shuffle may put the rows in any order. Team i of the first half
    // meets team i + 4, so a meets e and d meets h.
    std::set<std::pair<QString, QString>> firstRound;
    for (int r = 0; r < 4; ++r)
        firstRound.insert({table.rows[r].home, table.rows[r].away});
    EXPECT_EQ(firstRound, (std::set<std::pair<QString, QString>>{
                              {"a", "e"}, {"b", "f"}, {"c", "g"}, {"d", "h"}}));
    // "Winner n" stands for the winner of match n. Matches 5 and 6 use the winners of 1 to 4, and
    // the final, match 7, uses those of 5 and 6.
    EXPECT_EQ(table.rows.mid(4),
              (QList<FixtureRow>{
                  {"Winner 1", "Winner 2"}, {"Winner 3", "Winner 4"}, {"Winner 5", "Winner 6"}}));
    EXPECT_EQ(FixtureLine(4, table.rows[4]), "Match 5: Winner 1 v Winner 2");
}

TEST(KnockOutFixture, EverySizeEndsWithItsFinal)
{
    struct Case {
        int teams;
        FixtureRow last;
    };
    // A knock-out of n teams has n - 1 matches, and its final takes the winners of the two before
    // it, n - 3 and n - 2: 13 and 14 for 16 teams. With two teams the first match is the final, so
    // the team names appear.
    const Case cases[] = {{2, {"Team 00", "Team 01"}},
                          {4, {"Winner 1", "Winner 2"}},
                          {8, {"Winner 5", "Winner 6"}},
                          {16, {"Winner 13", "Winner 14"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        ScriptedRandom random;
        // One pair of draws for each of the n / 2 first-round rows keeps them in pairing order, so
        // the first row can be checked: for 16 teams it is Team 00 against Team 08.
        pushSelfExchanges(random, c.teams / 2);
        FixtureTable table;
        KnockOutFixture(table, teamNames(c.teams), c.teams, random);
        EXPECT_EQ(table.FixtureCount, c.teams - 1);
        EXPECT_EQ(table.rows.size(), c.teams - 1);
        EXPECT_EQ(table.rows.last(), c.last);
        EXPECT_EQ(table.rows.first(), (FixtureRow{"Team 00", teamNames(c.teams)[c.teams / 2]}));
    }
}

TEST(FixtureLine, NumbersTheMatchFromOne)
{
    EXPECT_EQ(FixtureLine(0, {"A", "B"}), "Match 1: A v B");
    // A team name may contain %1. Filling the text by chained arg calls could replace that part of
    // the name, so it has to come through unchanged.
    EXPECT_EQ(FixtureLine(9, {"Reds %1", "Blues"}), "Match 10: Reds %1 v Blues");
}

} // namespace
} // namespace tarnwick
