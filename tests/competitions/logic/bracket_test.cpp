/*
 * Checks how the lines of a knock-out file become the texts of a bracket, where each slot is a
 * numbered place in the drawing. Most tests build a tournament in memory, change a few fixtures,
 * pass its lines to bracketChart and compare single slots. The layout test looks only at the slot
 * numbers and rectangles, and the last test reads the chart from a file on the disk.
 */
#include "competitions/logic/bracket.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace tarnwick {
namespace {

// A tournament as the championship editor writes it: the opening matches, then each later match
// between the winners of two earlier ones.
KnockOutFile freshTournament(int size)
{
    // The size has to be a power of two from 2 up, or the pairing below does not come out even.
    KnockOutFile f{"Cup", size, {}, {}};
    for (int i = 1; i <= size; ++i)
        f.teams << QStringLiteral("T%1").arg(i);
    // Match m takes teams 2m - 1 and 2m: T1 against T2 in match 1, T3 against T4 in match 2.
    for (int m = 1; m <= size / 2; ++m)
        f.fixtures << FixtureRecord{"NP", f.teams.at(2 * m - 2), f.teams.at(2 * m - 1),
                                    winnerPlaceholder(m)};
    // k moves on by two, so each earlier winner is used once. With 8 teams, match 5 pairs winners
    // 1 and 2, match 6 winners 3 and 4, and match 7, the final, winners 5 and 6.
    for (int m = size / 2 + 1, k = 1; m < size; ++m, k += 2)
        f.fixtures << FixtureRecord{"NP", winnerPlaceholder(k), winnerPlaceholder(k + 1),
                                    winnerPlaceholder(m)};
    return f;
}

QString text(const BracketChart& chart, int slot)
{
    // A slot without a value is one that is not drawn, which differs from a drawn slot with an
    // empty text. A slot number outside the chart throws.
    return chart.texts.at(static_cast<std::size_t>(slot)).value_or("<hidden>");
}

TEST(Bracket, EachLayoutIsACompleteBracketInTheTopLeftCorner)
{
    for (const int size : {2, 4, 8, 16}) {
        SCOPED_TRACE(size);
        const QList<BracketTriple> layout = BracketSlotLayout(size);
        // Every match knocks out one team, so a complete bracket has one match fewer than teams.
        ASSERT_EQ(layout.size(), size - 1);
        std::set<int> used;
        for (qsizetype k = 0; k < layout.size(); ++k) {
            const BracketTriple& t = layout.at(k);
            const QRect a = bracketSlotRect(t.teamA), b = bracketSlotRect(t.teamB);
            const QRect w = bracketSlotRect(t.winner);
            // Both teams of a match stand in one column with team A on top, and the winner stands
            // one column, 1680 units, to the right.
            EXPECT_EQ(a.left(), b.left());
            EXPECT_LT(a.top(), b.top());
            EXPECT_EQ(w.left() - a.left(), 1680) << "record " << k + 1;
            used.insert({t.teamA, t.teamB, t.winner});
            // A later record starts from the winners of the two earlier ones it pairs.
            if (k >= size / 2) {
                // With 8 teams, k = 4 starts from the winners of records 0 and 1, and k = 6, the
                // final, from those of records 4 and 5.
                const qsizetype first = 2 * (k - size / 2);
                EXPECT_EQ(t.teamA, layout.at(first).winner);
                EXPECT_EQ(t.teamB, layout.at(first + 1).winner);
            }
        }
        // One slot per team and one per match make 2 x size - 1. With the highest number one below
        // that, the slots run from 0 without a gap: 0 to 6 for four teams.
        EXPECT_EQ(static_cast<int>(used.size()), 2 * size - 1);
        EXPECT_EQ(*used.rbegin(), 2 * size - 2);
    }
    EXPECT_TRUE(BracketSlotLayout(6).isEmpty());
    EXPECT_TRUE(BracketSlotLayout(32).isEmpty());
    // Slot 30 is the winner of the final with 16 teams, four columns of 1680 to the right of slot
    // 26 in the first column.
    EXPECT_EQ(bracketSlotRect(30), QRect(6960, 2760, 1575, 255));
    EXPECT_EQ(bracketSlotRect(26), QRect(240, 5040, 1575, 255));
}

TEST(Bracket, FourTeamsBeforeAndAfterMatchOne)
{
    KnockOutFile cup = freshTournament(4);
    BracketChart chart = bracketChart(cup.lines(), "Cup.trn");
    EXPECT_EQ(chart.heading, "Cup Table");
    EXPECT_EQ(chart.shownCount(), 7);
    const QStringList before{"T1", "T2", "Winner 1", "T3", "T4", "Winner 2", "Winner 3"};
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(text(chart, slot), before.at(slot)) << slot;
    EXPECT_EQ(text(chart, 7), "<hidden>");

    // Match 1 stored: its winner line and the final's team A name the winner.
    cup.fixtures[0].status = "P";
    cup.fixtures[0].winnerLine = "T2";
    cup.fixtures[2].home = "T2";
    chart = bracketChart(cup.lines(), "Cup.trn");
    EXPECT_EQ(text(chart, 2), "T2");
    EXPECT_EQ(text(chart, 5), "Winner 2");
    EXPECT_EQ(text(chart, 6), "Winner 3");
}

TEST(Bracket, LaterRecordsWinWhereTwoFillOneSlot)
{
    KnockOutFile cup = freshTournament(16);
    cup.fixtures[14] = {"NP", "Semi A", "Semi B", "Champion"};
    // Match 13's winner line disagrees with what the final says: the final's text stays.
    cup.fixtures[12].winnerLine = "Stale";
    // A sixteenth record is more than 16 teams need and leaves no trace in the 31 slots.
    cup.fixtures << FixtureRecord{"NP", "Beyond", "The", "Final"};
    const BracketChart chart = bracketChart(cup.lines(), "Cup.trn");
    EXPECT_EQ(chart.shownCount(), 31);
    EXPECT_EQ(text(chart, 14), "Semi A");
    EXPECT_EQ(text(chart, 29), "Semi B");
    EXPECT_EQ(text(chart, 30), "Champion");
    EXPECT_EQ(text(chart, 0), "T1");
    EXPECT_EQ(text(chart, 26), "T16");
}

TEST(Bracket, OtherSizesAndShortFiles)
{
    const BracketChart two = bracketChart(freshTournament(2).lines(), "Cup.trn");
    EXPECT_EQ(two.shownCount(), 3);
    EXPECT_EQ(text(two, 2), "Winner 1");

    // A size that cannot be drawn shows no slot.
    KnockOutFile six = freshTournament(4);
    // Six teams would need five matches and the file has three, yet there is no error: for a size
    // without a layout the matches are not counted, and the heading is still given.
    six.size = 6;
    six.teams << "T5"
              << "T6";
    EXPECT_EQ(bracketChart(six.lines(), "Cup.trn").shownCount(), 0);
    EXPECT_EQ(bracketChart(six.lines(), "Cup.trn").heading, "Cup Table");

    KnockOutFile shortFile = freshTournament(8);
    shortFile.fixtures.removeLast();
    try {
        bracketChart(shortFile.lines(), "Cup.trn");
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.line(), 12); // the first record, after the eight names
        EXPECT_TRUE(e.reason().contains("has 7 matches, but the file holds 6"))
            << e.reason().toStdString();
    }
}

TEST(Bracket, TheMatchCountOnLineOneHasNoEffect)
{
    QTemporaryDir program;
    const QString path = program.filePath("Tournies/Cup.trn");
    ASSERT_TRUE(QDir().mkpath(program.filePath("Tournies")));
    KnockOutFile cup = freshTournament(4);
    cup.fixtures[0] = {"P", "T1", "T2", "T2"};
    cup.fixtures[2].home = "T2";
    // The expected chart comes from the unchanged lines in memory, whose first line holds the
    // correct count.
    const BracketChart expected = bracketChart(cup.lines(), path);
    ASSERT_EQ(expected.shownCount(), 7);
    // The chart takes the number of matches from the size, so 4 teams mean 3 matches even when
    // this line is too small, negative, too large, empty or not a number.
    for (const char* count : {"3", "0", "1", "2", "-3", "99999", "", "three"}) {
        SCOPED_TRACE(count);
        QStringList lines = cup.lines();
        lines[0] = QString::fromUtf8(count);
        UnicodeTextFile::writeLines(path, lines);
        const BracketChart chart = readBracketChart(program.path(), "Cup");
        EXPECT_EQ(chart.heading, expected.heading);
        EXPECT_EQ(chart.texts, expected.texts);
    }
}

} // namespace
} // namespace tarnwick
