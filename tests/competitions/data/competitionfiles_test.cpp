/*
 * Checks the competition file formats on real files, then the rules for winner placeholders and
 * for names used as file names. The round trips write a value, compare the raw lines and expect
 * the reader to return an equal value. The malformed cases go the other way: they write raw lines
 * and expect a FileError that carries the path and the line, counted from 1.
 */
#include "competitions/data/competitionfiles.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"
#include "platform/namepath.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tarnwick {
namespace {

// Each test gets a new fixture object and with it an empty directory of its own, which is deleted
// afterwards.
class CompetitionFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(CompetitionFiles, EveryFormatWritesTheLinesItReadsBack)
{
    // The fourth field of a league fixture stays empty because the file has no line for it: a
    // fixture takes three lines. Here that makes name, team count, two names, fixture count and 2
    // x 3 lines, 11 in all.
    const LeagueFile league{"Premier", {"A", "B"}, {{"NP", "A", "B", {}}, {"P", "B", "A", {}}}};
    league.write(path("Premier.leg"));
    EXPECT_EQ(UnicodeTextFile::readLines(path("Premier.leg")),
              (QStringList{"Premier", "2", "A", "B", "2", "NP", "A", "B", "P", "B", "A"}));
    EXPECT_EQ(LeagueFile::read(path("Premier.leg")), league);

    // Unlike the league file, this one starts with the number of matches, before the name, and
    // each fixture takes four lines, the last for its winner.
    const KnockOutFile cup{"Cup", 2, {"A", "B"}, {{"NP", "A", "B", "Winner 1"}}};
    cup.write(path("Cup.trn"));
    EXPECT_EQ(UnicodeTextFile::readLines(path("Cup.trn")),
              (QStringList{"1", "Cup", "2", "A", "B", "NP", "A", "B", "Winner 1"}));
    EXPECT_EQ(KnockOutFile::read(path("Cup.trn")), cup);

    // A record is the name and seven counters, so two teams give 2 x 8 = 16 lines. The file holds
    // no team count, which is why the reader has to be told 2.
    const StandingsFile table{{{"A", 1, 1, 0, 0, 2, 1, 3}, {"B", 1, 0, 0, 1, 1, 2, 0}}};
    table.write(path("Premier.rec"));
    EXPECT_EQ(UnicodeTextFile::readLines(path("Premier.rec")).size(), 16);
    EXPECT_EQ(StandingsFile::read(path("Premier.rec"), 2), table);

    // Three lines per scorer and no count: the reader goes on to the end of the file.
    const ScorersFile scorers{{{"Ann", "A", 1}, {"Bo", "B", 2}}};
    scorers.write(path("Premier.sco"));
    EXPECT_EQ(UnicodeTextFile::readLines(path("Premier.sco")),
              (QStringList{"Ann", "A", "1", "Bo", "B", "2"}));
    EXPECT_EQ(ScorersFile::read(path("Premier.sco")), scorers);

    const ResultBlock block{"Match 1:", "A 2 vs B 1", "Venue: Park, Town", "Attendance: 100",
                            "Winner: A"};
    ResultsFile results{{block}};
    results.write(path("Premier.lrs"));
    EXPECT_EQ(UnicodeTextFile::readLines(path("Premier.lrs")).size(), 5);
    // Blocks are parted by one empty line and none follows the last, so one block gives 5 lines
    // and two give 5 + 1 + 5 = 11.
    results.blocks << block;
    results.write(path("Premier.lrs"));
    const QStringList lines = UnicodeTextFile::readLines(path("Premier.lrs"));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(ResultsFile::read(path("Premier.lrs")), results);
}

TEST_F(CompetitionFiles, StandingsReadOnlyTheLeaguesTeams)
{
    const StandingsFile three{
        {{"A", 0, 0, 0, 0, 0, 0, 0}, {"B", 0, 0, 0, 0, 0, 0, 0}, {"C", 0, 0, 0, 0, 0, 0, 0}}};
    QStringList lines = three.lines();
    // The file now has 3 x 8 + 1 = 25 lines. Two teams need only the first 16, so neither the
    // third record nor the odd line matters; five teams need 40, which is an error.
    lines << "half a record";
    UnicodeTextFile::writeLines(path("x.rec"), lines);
    EXPECT_EQ(StandingsFile::read(path("x.rec"), 2).records.size(), 2);
    EXPECT_THROW(StandingsFile::read(path("x.rec"), 5), FileError);
}

// Each reader names the line where a malformed file goes wrong and never reads past its end.
TEST_F(CompetitionFiles, MalformedFilesNameTheLine)
{
    using Reader = std::function<void(const QString&)>;
    // The lambdas give the readers one signature, so that the table can hold them. The standings
    // reader is told to expect one team.
    const Reader league = [](const QString& p) { LeagueFile::read(p); };
    const Reader cup = [](const QString& p) { KnockOutFile::read(p); };
    const Reader standings = [](const QString& p) { StandingsFile::read(p, 1); };
    const Reader scorers = [](const QString& p) { ScorersFile::read(p); };
    const Reader results = [](const QString& p) { ResultsFile::read(p); };
    struct Case {
        const char* name;
        Reader read;
        QStringList lines;
        int line;
    };
    const Case cases[] = {
        {"league empty", league, {}, 1},
        {"league count not a number", league, {"L", "two"}, 2},
        {"league count larger than the names", league, {"L", "30000", "A"}, 2},
        {"league count out of 16 bits", league, {"L", "40000"}, 2},
        {"league negative count", league, {"L", "-1"}, 2},
        {"league fixtures past the end", league, {"L", "1", "A", "2", "NP", "A", "A"}, 4},
        {"cup size past the names", cup, {"0", "C", "4", "A", "B"}, 3},
        {"cup fixtures past the end", cup, {"1", "C", "2", "A", "B", "NP", "A", "B"}, 1},
        {"standings number not a number", standings, {"A", "1", "x", "0", "0", "0", "0", "0"}, 3},
        {"scorers goals not a number", scorers, {"Ann", "A", "many"}, 3},
        {"scorers end inside a record", scorers, {"Ann", "A", "1", "Bo"}, 5},
        {"results end inside a block", results, {"Match 1:", "A 1 vs B 0", "Venue: V"}, 4},
        {"results without the empty line",
         results,
         {"Match 1:", "s", "v", "a", "w", "Match 2:", "s", "v", "a", "w"},
         6},
    };
    for (const Case& c : cases) {
        // The case's name is also its file name, so the cases do not overwrite each other.
        const QString p = path(c.name);
        UnicodeTextFile::writeLines(p, c.lines);
        try {
            c.read(p);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.name;
            EXPECT_EQ(e.path(), p) << c.name;
        }
    }
}

TEST(WinnerPlaceholder, OnlyTheExactFormStandsForAMatch)
{
    EXPECT_EQ(winnerPlaceholder(7), "Winner 7");
    EXPECT_EQ(placeholderMatch("Winner 7"), 7);
    EXPECT_EQ(placeholderMatch("Winner 15"), 15);
    // Near misses are ordinary text: a leading zero, zero itself, a sign, a small w, trailing
    // letters and a number that is too large. A team name is therefore not mistaken for a
    // reference to a match.
    for (const char* text : {"Winner", "Winner ", "Winner 07", "Winner 0", "winner 7", "Winner 7x",
                             "Winner -1", "Winner 99999", "Lions"})
        EXPECT_EQ(placeholderMatch(text), std::nullopt) << text;
}

TEST(NameToPath, ANameStaysInsideItsFolderOrIsRefused)
{
    EXPECT_EQ(nameToPath("/p/Teams", "Lions"), "/p/Teams/Lions");
    EXPECT_EQ(nameToPath("/p/Leagues", "Premier Division", ".leg"),
              "/p/Leagues/Premier Division.leg");
    // Not a Qt resource path: it stays a file of the folder.
    EXPECT_EQ(nameToPath("/p/Teams", ":Reds"), "/p/Teams/:Reds");
    // Dots inside a name are fine; the refused names below include those that start with one.
    EXPECT_EQ(nameToPath("/p/Teams", "Reds..United"), "/p/Teams/Reds..United");
    // Refused are the empty name, a leading dot, both kinds of slash, line breaks, the null
    // character and half of a surrogate pair, which has no valid UTF-8 form.
    const QString refused[] = {"",
                               ".hidden",
                               "..",
                               "...",
                               "a/b",
                               "..\\x",
                               "a\\b",
                               "line\nbreak",
                               "cr\rx",
                               QString(QChar(0)),
                               QString(QChar(0xD800)) + "x",
                               QString(QChar(0xDC00))};
    for (const QString& name : refused) {
        EXPECT_EQ(nameToPath("/p/Teams", name), std::nullopt) << name.toStdString();
        // Both functions have to agree: a name without a path also has a text that says why.
        EXPECT_FALSE(nameProblem(name).isEmpty()) << name.toStdString();
    }
    // The second character lies outside the 16-bit range and is a complete surrogate pair in a
    // QString, so only unpaired halves are refused.
    EXPECT_TRUE(nameProblem(QString::fromUtf8("Caf\u00e9 \U0001F3C6")).isEmpty());
}

} // namespace
} // namespace tarnwick
