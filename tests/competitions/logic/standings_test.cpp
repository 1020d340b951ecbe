/*
 * Checks the league table from sorting through paging to reading it from disk. The sort is held to
 * hand-written orders and then to a slow reference sort on random tables. Paging is tested with
 * row counts alone, needing no table. The file tests share a fixture with a temporary Leagues
 * folder, in which a .leg file supplies the teams and an optional .rec file their standings.
 */
#include "competitions/logic/standings.h"
#include "competitions/logic/standingspages.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace tarnwick {
namespace {

StandingsRecord row(const char* team, int gf, int ga, int points)
{
    // The four counts before the goals stay zero, because the expected orders follow from goals
    // and points alone.
    return {team, 0, 0, 0, 0, gf, ga, points};
}

QStringList teamsOf(const QList<StandingsRecord>& rows)
{
    QStringList teams;
    for (const StandingsRecord& r : rows)
        teams << r.team;
    return teams;
}

TEST(Standings, SortByPointsThenGoalDifferenceThenGoalsFor)
{
    struct Case {
        const char* name;
        QList<StandingsRecord> rows;
        QStringList expected;
    };
    // In the mixed table F leads on 9 points. B, C and D have 6 each with differences 4, 0 and 4,
    // so C falls behind, and D's 7 goals beat B's 5. A and E are equal and stay as given.
    const Case cases[] = {
        {"more points first", {row("A", 9, 0, 1), row("B", 0, 9, 3)}, {"B", "A"}},
        {"equal points: greater difference first, though it scored fewer",
         {row("A", 6, 5, 4), row("B", 2, 0, 4)},
         {"B", "A"}},
        {"equal points and difference: more goals for first",
         {row("A", 1, 0, 4), row("B", 3, 2, 4)},
         {"B", "A"}},
        {"fully equal rows keep file order",
         {row("C", 2, 1, 3), row("A", 2, 1, 3), row("B", 2, 1, 3)},
         {"C", "A", "B"}},
        {"a mixed table",
         {row("A", 0, 0, 0), row("B", 5, 1, 6), row("C", 3, 3, 6), row("D", 7, 3, 6),
          row("E", 0, 0, 0), row("F", 1, 4, 9)},
         {"F", "D", "B", "C", "A", "E"}},
        {"negative differences", {row("A", 0, 5, 1), row("B", 1, 3, 1)}, {"B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<StandingsRecord> rows = c.rows;
        sortStandings(rows);
        EXPECT_EQ(teamsOf(rows), c.expected);
    }
}

// The table's classic order: three bubble passes, each of T sweeps, on points, goal difference
// and goals for; the sort must give the same table for every input.
TEST(Standings, SameOrderAsTheThreeBubblePasses)
{
    // The fixed seed repeats the same tables on each run, so a round number in a failure can be
    // reproduced.
    std::mt19937 gen(7);
    // Only five values are possible, which makes ties on one, two or all three keys frequent; ties
    // are where two sorts would differ.
    std::uniform_int_distribution<int> small(0, 4);
    for (int round = 0; round < 200; ++round) {
        QList<StandingsRecord> rows;
        // Sizes cycle from 1 to 12, so the single-row table is covered too. Each name is the row's
        // starting index, which makes a swap of otherwise equal rows show up in the comparison.
        const int t = 1 + round % 12;
        for (int i = 0; i < t; ++i)
            rows << StandingsRecord{QString::number(i), 0,          0,         0, 0,
                                    small(gen),         small(gen), small(gen)};
        QList<StandingsRecord> bubbled = rows;
        // Reads the rows through a reference, so it gives the difference of whichever row stands
        // at j after the swaps so far.
        const auto gd = [&](int j) { return bubbled[j].goalsFor - bubbled[j].goalsAgainst; };
        // Each sweep compares neighbours from the top down, and t sweeps are enough to carry a row
        // from one end to the other. The strict comparisons below leave equal rows unswapped.
        const auto pass = [&](auto exchange) {
            for (int sweep = 0; sweep < t; ++sweep)
                for (int j = 0; j + 1 < t; ++j)
                    if (exchange(j))
                        bubbled.swapItemsAt(j, j + 1);
        };
        pass([&](int j) { return bubbled[j + 1].points > bubbled[j].points; });
        // The test on points keeps this pass from undoing the first one: a row with a better
        // difference can't climb over a row with more points. The last pass guards both earlier
        // keys in the same way.
        pass(
            [&](int j) { return gd(j + 1) > gd(j) && bubbled[j + 1].points >= bubbled[j].points; });
        pass([&](int j) {
            return bubbled[j + 1].goalsFor > bubbled[j].goalsFor && gd(j + 1) >= gd(j) &&
                   bubbled[j + 1].points >= bubbled[j].points;
        });
        sortStandings(rows);
        ASSERT_EQ(rows, bubbled) << "round " << round;
    }
}

TEST(Standings, FifteenRowsAPage)
{
    struct Case {
        int rows;
        int pages;          // pages reached by Next from the first
        int lastPageFilled; // slots with a row on the last page
    };
    // With 16 rows the second page fills slot 1 only, with row 15 * (2 - 1) + 1 = 16, and its
    // other slots give 0. No rows at all still make one page.
    for (const Case c : {Case{0, 1, 0}, Case{15, 1, 15}, Case{16, 2, 1}, Case{30, 2, 15}}) {
        SCOPED_TRACE(c.rows);
        RowPages pages(c.rows);
        EXPECT_FALSE(pages.hasBack());
        for (int p = 1; p < c.pages; ++p) {
            ASSERT_TRUE(pages.hasNext());
            pages.next();
        }
        EXPECT_FALSE(pages.hasNext());
        EXPECT_EQ(pages.hasBack(), c.pages > 1);
        int filled = 0;
        for (int slot = 1; slot <= RowsPerPage; ++slot)
            if (pages.rowAt(slot) != 0) {
                EXPECT_EQ(pages.rowAt(slot), RowsPerPage * (c.pages - 1) + slot);
                ++filled;
            }
        EXPECT_EQ(filled, c.lastPageFilled);
        // For a single page this steps back from the first page, which must leave the index at 0.
        pages.back();
        EXPECT_EQ(pages.pageIndex(), 0);
        EXPECT_EQ(pages.rowAt(RowsPerPage), c.rows >= RowsPerPage ? RowsPerPage : 0);
    }
}

// Gives each test its own temporary program folder with the Leagues subfolder already made, since
// the tests write their files straight into it.
class LeagueTableFiles : public ::testing::Test {
protected:
    LeagueTableFiles() { QDir(dir.path()).mkpath("Leagues"); }
    QString path(const QString& file) const { return dir.filePath("Leagues/" + file); }
    QTemporaryDir dir;
};

TEST_F(LeagueTableFiles, MissingFilesGiveTheInitialHeadingOrZeros)
{
    LeagueTable none = readLeagueTable(dir.path(), "Premier");
    EXPECT_EQ(none.heading, "Tarnwick Current League Standings");
    EXPECT_TRUE(none.rows.isEmpty());

    // The teams are out of alphabetical order on purpose: all rows tie at zero, so the table must
    // show them as the file lists them.
    LeagueFile{"Premier", {"D", "B", "C", "A"}, {}}.write(path("Premier.leg"));
    const LeagueTable zeros = readLeagueTable(dir.path(), "Premier");
    EXPECT_EQ(zeros.heading, "Premier Standings");
    EXPECT_EQ(teamsOf(zeros.rows), (QStringList{"D", "B", "C", "A"}));
    EXPECT_EQ(standingsRowTexts(4, zeros.rows.at(3)),
              (QStringList{"4", "A", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(LeagueTableFiles, TakesTheNamesOfTheFirstTStandingsRecords)
{
    LeagueFile{"Premier", {"A", "B"}, {}}.write(path("Premier.leg"));
    // The league has two teams, so the third record is dropped although its 27 points would put it
    // on top. The second team appears under the name in the standings, not the one in the league
    // file.
    StandingsFile{{{"A", 2, 0, 1, 1, 1, 2, 1},
                   {"B renamed", 2, 1, 1, 0, 2, 1, 4},
                   {"Extra", 9, 9, 0, 0, 20, 0, 27}}}
        .write(path("Premier.rec"));
    const LeagueTable table = readLeagueTable(dir.path(), "Premier");
    EXPECT_EQ(teamsOf(table.rows), (QStringList{"B renamed", "A"}));
    EXPECT_EQ(standingsRowTexts(1, table.rows.at(0)),
              (QStringList{"1", "B renamed", "2", "1", "1", "0", "2", "1", "4"}));
}

TEST_F(LeagueTableFiles, MalformedStandingsNameTheFileAndLine)
{
    LeagueFile{"Premier", {"A"}, {}}.write(path("Premier.leg"));
    // The bad number "x" is the fourth line, counted from 1, and that is the line the error must
    // report.
    UnicodeTextFile::writeLines(path("Premier.rec"), {"A", "1", "1", "x", "0", "2", "1", "3"});
    try {
        readLeagueTable(dir.path(), "Premier");
        // Without this, a read that wrongly succeeds would skip the catch block and pass.
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path("Premier.rec"));
        EXPECT_EQ(e.line(), 4);
    }
}

} // namespace
} // namespace tarnwick
