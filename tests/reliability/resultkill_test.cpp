#include "competitions/data/competitionfiles.h"
#include "competitions/data/resultcommit.h"
#include "competitions/logic/bookkeepingworld.h"
#include "data/unicodetextfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <ostream>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick {
namespace {

using Files = std::map<QString, QByteArray>;

// One result of a competition, stored by the bookkeeping after two goals of its match.
struct ResultCase {
    const char* name;
    CompetitionMode mode;
    std::function<void(const QString& programFolder)> write;
    std::function<void(test::BookkeepingWorld&)> play;
};

void PrintTo(const ResultCase& c, std::ostream* out)
{
    *out << c.name;
}

const QString kName = QStringLiteral("Premier");

QString filePath(const QString& programFolder, CompetitionMode mode, const QString& extension)
{
    return *competitionFilePath(programFolder, mode, kName, extension);
}

// A league of three whose first match is stored; with `played` false nothing is stored yet.
void writeLeague(const QString& programFolder, bool played)
{
    const auto at = [&](const QString& extension) {
        return filePath(programFolder, CompetitionMode::League, extension);
    };
    LeagueFile{kName,
               {"Bears", "Lions", "Tigers"},
               {{played ? "P" : "NP", "Bears", "Lions", ""},
                {"NP", "Lions", "Tigers", ""},
                {"NP", "Tigers", "Bears", ""}}}
        .write(at(CompetitionExtension::League));
    if (!played)
        return;
    StandingsFile{{{"Bears", 1, 0, 0, 1, 0, 2, 0},
                   {"Lions", 1, 1, 0, 0, 2, 0, 3},
                   {"Tigers", 0, 0, 0, 0, 0, 0, 0}}}
        .write(at(CompetitionExtension::Standings));
    ScorersFile{{{"Ann", "Lions", 2}}}.write(at(CompetitionExtension::Scorers));
    ResultsFile{{{"Match 1:", "Bears 0 vs Lions 2", "Venue: Park, Town",
                  "Total Attendence: 900 (90%)", "Winner: Lions"}}}
        .write(at(CompetitionExtension::Results));
}

// A cup of four whose second match is stored; the final waits for the winner of match 1.
void writeCup(const QString& programFolder)
{
    const auto at = [&](const QString& extension) {
        return filePath(programFolder, CompetitionMode::KnockOut, extension);
    };
    KnockOutFile{kName,
                 4,
                 {"Bears", "Lions", "Tigers", "Wolves"},
                 {{"NP", "Lions", "Tigers", "Winner 1"},
                  {"P", "Bears", "Wolves", "Bears"},
                  {"NP", "Winner 1", "Bears", "Winner 3"}}}
        .write(at(CompetitionExtension::KnockOut));
    ResultsFile{{{"Match 2:", "Bears 1 vs Wolves 0", "Venue: Park, Town",
                  "Total Attendence: 900 (90%)", "Winner: Bears"}}}
        .write(at(CompetitionExtension::Results));
}

std::vector<ResultCase> resultCases()
{
    using W = test::BookkeepingWorld;
    const auto league = [](const QString& f) { writeLeague(f, true); };
    return {
        {"LeagueWin", CompetitionMode::League, league,
         [](W& w) { w.finish(2, "Lions", 2, "Tigers", 1); }},
        {"LeagueDrawAfterTheChangeOfEnds", CompetitionMode::League, league,
         [](W& w) { w.finish(3, "Tigers", 1, "Bears", 1, true); }},
        {"FirstLeagueResult", CompetitionMode::League,
         [](const QString& f) { writeLeague(f, false); },
         [](W& w) { w.finish(1, "Bears", 0, "Lions", 3); }},
        {"KnockOutWinnerCarriedOn", CompetitionMode::KnockOut, &writeCup,
         [](W& w) { w.finish(1, "Lions", 2, "Tigers", 1); }},
        {"KnockOutShootOut", CompetitionMode::KnockOut, &writeCup,
         [](W& w) { w.shootOut(1, "Lions", "Tigers", 1, 4, 3); }},
        {"KnockOutToss", CompetitionMode::KnockOut, &writeCup,
         [](W& w) { w.shootOut(1, "Lions", "Tigers", 0, 2, 2); }},
    };
}

// A program folder holding the competition as it is before the result.
void writeCompetition(const ResultCase& c, const QString& programFolder)
{
    QDir(programFolder).mkpath("Leagues");
    QDir(programFolder).mkpath("Tournies");
    c.write(programFolder);
}

// Every entry of both competition folders, hidden ones included, with its bytes.
Files folderFiles(const QString& programFolder)
{
    Files files;
    for (const char* folder : {"Leagues", "Tournies"}) {
        const QDir dir(QDir(programFolder).filePath(folder));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile f(dir.filePath(name));
            files[QString(folder) + u'/' + name] = f.open(QIODevice::ReadOnly) ? f.readAll() : "";
        }
    }
    return files;
}

// The goals of the match, then its result; `stopAt` (from 1) names the step of the result's
// commit after which the bookkeeping is killed, 0 a kill before the match ends.
void playAndStop(const ResultCase& c, const QString& programFolder, int stopAt)
{
    test::BookkeepingWorld world(programFolder, c.mode, kName);
    int step = 0;
    world.books.observeCommitSteps([&step, stopAt](CommitStep) {
        if (++step == stopAt)
            ::kill(::getpid(), SIGKILL);
    });
    world.goal("Ann", "Lions");
    world.goal("Bo", "Tigers");
    if (stopAt == 0)
        ::kill(::getpid(), SIGKILL);
    c.play(world);
}

// What the files must agree on, whatever moment the bookkeeping stopped at.
void expectFilesAgree(const QString& programFolder, CompetitionMode mode)
{
    const bool league = mode == CompetitionMode::League;
    const QList<FixtureRecord> fixtures =
        league
            ? LeagueFile::read(filePath(programFolder, mode, CompetitionExtension::League)).fixtures
            : KnockOutFile::read(filePath(programFolder, mode, CompetitionExtension::KnockOut))
                  .fixtures;
    const QString resultsPath = filePath(programFolder, mode, CompetitionExtension::Results);
    const QList<ResultBlock> blocks = UnicodeTextFile::exists(resultsPath)
                                          ? ResultsFile::read(resultsPath).blocks
                                          : QList<ResultBlock>();

    // Each "P" fixture has exactly one result block and no other fixture has one.
    std::map<int, int> blocksOf;
    for (const ResultBlock& b : blocks)
        ++blocksOf[b.match.mid(6).chopped(1).toInt()];
    for (int n = 1; n <= fixtures.size(); ++n) {
        const bool played = fixtures[n - 1].status == PlayStatus::Played;
        EXPECT_EQ(blocksOf[n], played ? 1 : 0) << "match " << n;
        blocksOf.erase(n);
        // A knock-out winner has taken the place that waited for it.
        if (!league && played) {
            for (const FixtureRecord& r : fixtures) {
                EXPECT_TRUE(r.home != winnerPlaceholder(n) && r.away != winnerPlaceholder(n));
            }
        }
    }
    EXPECT_TRUE(blocksOf.empty()) << "a result block for a match the file does not hold";
    if (!league)
        return;

    // The standings add up to the results.
    std::map<QString, StandingsRecord> sums;
    const QRegularExpression score("^(.*) (\\d+) vs (.*) (\\d+)\\z");
    for (const ResultBlock& b : blocks) {
        const QRegularExpressionMatch m = score.match(b.score);
        ASSERT_TRUE(m.hasMatch()) << b.score.toStdString();
        const int goals[2] = {m.captured(2).toInt(), m.captured(4).toInt()};
        for (int side : {0, 1}) {
            StandingsRecord& r = sums[m.captured(1 + 2 * side)];
            const int own = goals[side];
            const int other = goals[1 - side];
            ++r.played;
            r.won += own > other;
            r.tied += own == other;
            r.lost += own < other;
            r.goalsFor += own;
            r.goalsAgainst += other;
            r.points += own > other ? 3 : own == other ? 1 : 0;
        }
    }
    const QString standingsPath = filePath(programFolder, mode, CompetitionExtension::Standings);
    if (!UnicodeTextFile::exists(standingsPath)) {
        EXPECT_TRUE(blocks.isEmpty());
        return;
    }
    for (StandingsRecord r : StandingsFile::read(standingsPath, 3).records) {
        StandingsRecord expected = sums[r.team];
        expected.team = r.team;
        EXPECT_EQ(r, expected) << r.team.toStdString();
    }
}

class ResultKill : public testing::TestWithParam<ResultCase> {};

// Killed at every step of one result, the next open finds the competition as it was before the
// result or with the whole result stored, its files in agreement and nothing hidden beside them.
TEST_P(ResultKill, TheNextOpenFindsTheWholeResultOrNoneOfIt)
{
    const ResultCase& c = GetParam();
    QTemporaryDir reference;
    writeCompetition(c, reference.path());
    const Files before = folderFiles(reference.path());
    int steps = 0;
    {
        test::BookkeepingWorld world(reference.path(), c.mode, kName);
        world.books.observeCommitSteps([&steps](CommitStep) { ++steps; });
        world.goal("Ann", "Lions");
        world.goal("Bo", "Tigers");
        c.play(world);
        ASSERT_TRUE(world.dialogs.messages.empty()) << world.dialogs.texts()[0].toStdString();
    }
    const Files after = folderFiles(reference.path());
    const QString scorers =
        c.mode == CompetitionMode::League ? "Leagues/Premier.sco" : "Tournies/Premier.sco";
    // Two files changed by the result in a knock-out, three in a league; nine steps or seven.
    ASSERT_EQ(steps, c.mode == CompetitionMode::League ? 9 : 7);
    const int recordWritten = c.mode == CompetitionMode::League ? 5 : 4;

    for (int stopAt = 0; stopAt <= steps; ++stopAt) {
        SCOPED_TRACE(testing::Message() << "killed after step " << stopAt);
        QTemporaryDir program;
        writeCompetition(c, program.path());
        const pid_t child = fork();
        if (child == 0) {
            playAndStop(c, program.path(), stopAt);
            _exit(0);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the bookkeeping was not stopped";

        completeInterruptedResults(program.path(), c.mode);
        Files expected = stopAt < recordWritten ? before : after;
        // The goals of the match stay stored, whether or not its result is.
        expected[scorers] = after.at(scorers);
        EXPECT_EQ(folderFiles(program.path()), expected);
        expectFilesAgree(program.path(), c.mode);
    }
}

INSTANTIATE_TEST_SUITE_P(OneResult, ResultKill, testing::ValuesIn(resultCases()),
                         [](const testing::TestParamInfo<ResultCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tarnwick
