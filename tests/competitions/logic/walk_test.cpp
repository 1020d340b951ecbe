/*
 * Checks the walk that plays a range of matches and the reader that supplies its fixtures. A walk
 * begins from two typed numbers or is refused with a message; once begun, each step looks up the
 * current number in the table handed to it and yields a message, a match to play or neither. The
 * reader is tried on league and knock-out files, including names it must refuse.
 */
#include "competitions/logic/walk.h"
#include "platform/fileerror.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(MatchWalk, RefusesRangesThatCannotStart)
{
    const QString settings = "Please make all the settings properly";
    const QString numbers = "Please select the match numbers properly";
    struct Case {
        bool fileShown;
        QString start, end;
        std::optional<QString> problem; // nothing: the walk starts
    };
    // A file that isn't shown is refused even with the good range 1 to 2. An empty end counts as
    // missing settings, and 5 to 3 as wrong numbers, while 3 to 3 is a valid walk of one match.
    const Case cases[] = {
        {false, "", "", settings},   {true, "", "", settings}, {true, "1", "", settings},
        {true, "5", "3", numbers},   {true, "3", "3", {}},     {true, "1", "2", {}},
        {false, "1", "2", settings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.start + " to " + c.end).toStdString());
        const auto begun = MatchWalk::begin(c.fileShown, c.start, c.end);
        if (c.problem)
            EXPECT_EQ(std::get<QString>(begun), *c.problem);
        else
            EXPECT_TRUE(std::holds_alternative<MatchWalk>(begun));
    }
}

// The walk over P, NP, p... keeps its own numbers while the table under it changes.
TEST(MatchWalk, StepsThroughTheTableAsItStandsAtEachNumber)
{
    // Only the exact status "NP" leaves a match to play. Both "np" and "NP " with a trailing space
    // are reported as played.
    QList<FixtureRecord> table{{"P", "A", "B", ""},
                               {"NP", "C", "D", ""},
                               {"np", "E", "F", ""},
                               {"NP ", "G", "H", ""},
                               {"NP", "Winner 1", "Winner 2", ""}};
    // The range runs one past the five rows, so number 6 gives a step with neither message nor
    // request, recorded as "end".
    MatchWalk walk = std::get<MatchWalk>(MatchWalk::begin(true, "1", "6"));
    QStringList seen;
    for (; !walk.atEnd(); walk.advance()) {
        const WalkStep step = walk.step(table);
        if (step.message)
            seen << *step.message;
        else if (step.request)
            seen << QStringLiteral("%1 v %2 (%3)")
                        .arg(step.request->team1, step.request->team2)
                        .arg(step.request->matchNumber);
        else
            seen << "end";
        // A reload during the walk: match 2 is played, the winner moves on, the range is kept.
        if (walk.current() == 2) {
            // Changed after match 2 has been stepped, so its own entry stays "C v D", while match
            // 5 later shows C in place of Winner 1.
            table[1].status = "P";
            table[4].home = "C";
        }
    }
    EXPECT_EQ(walk.start(), 1);
    EXPECT_EQ(walk.end(), 6);
    EXPECT_EQ(seen, (QStringList{"Match 1 has been played already", "C v D (2)",
                                 "Match 3 has been played already",
                                 "Match 4 has been played already", "C v Winner 2 (5)", "end"}));
}

TEST(PlayFile, ReadsBothKindsAndRefusesNamesThatCannotNameFiles)
{
    QTemporaryDir dir;
    struct Case {
        QString name;
        bool refused;
    };
    const Case cases[] = {
        {"Premier", false}, {"a/b", true}, {"..", true}, {"x\\y", true}, {":res", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString leg = dir.filePath("x.leg");
        const QString trn = dir.filePath("x.trn");
        // Both files are called x on disk; the name under test is the one stored inside them.
        LeagueFile{c.name, {"A", "B"}, {{"NP", "A", "B", ""}, {"P", "B", "A", ""}}}.write(leg);
        KnockOutFile{c.name, 2, {"A", "B"}, {{"NP", "A", "B", "Winner 1"}}}.write(trn);
        if (c.refused) {
            EXPECT_THROW(readPlayFile(leg, CompetitionMode::League), FileError);
            try {
                readPlayFile(trn, CompetitionMode::KnockOut);
                ADD_FAILURE() << "not refused";
            } catch (const FileError& e) {
                EXPECT_EQ(e.line(), 2);
                EXPECT_TRUE(e.message().contains("x.trn"));
            }
            continue;
        }
        const PlayFile league = readPlayFile(leg, CompetitionMode::League);
        EXPECT_EQ(league.name, c.name);
        ASSERT_EQ(league.fixtures.size(), 2);
        // Match numbers start at 1 and the list at 0, so match 2 is the fixture at index 1.
        EXPECT_EQ(fixtureLine(2, league.fixtures[1]), "Match 2: B v A");
        EXPECT_EQ(readPlayFile(trn, CompetitionMode::KnockOut).fixtures[0].winnerLine, "Winner 1");
    }
}

} // namespace
} // namespace tarnwick
