/*
 * Kills a child process while it rewrites a data file and checks that the file on disk is still
 * one of two known versions, byte for byte. A RewriteKind hides the file type behind two closures,
 * so one parameterised test serves every format in the list. The test first records the bytes of
 * both versions in a separate folder. Each round then forks a child that alternates the versions,
 * waits for its byte on the pipe, sleeps for a random time, kills and reaps it, and only then
 * inspects the file and its folder.
 */
#include "competitions/data/competitionfiles.h"
#include "data/stadiumlist.h"
#include "data/teamfile.h"
#include "platform/fileerror.h"
#include "platform/folderlisting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <ostream>
#include <poll.h>
#include <random>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick {
namespace {

// One kind of whole-file rewrite: two versions of a file, their writer and their reader.
struct RewriteKind {
    const char* name;
    QString file; // relative to the program folder
    // The version must be 0 or 1: it indexes the pair held by the closure without a range check.
    std::function<void(const QString& path, int version)> write;
    // The version the reader finds in the file, or -1 for records of neither.
    std::function<int(const QString& path)> readVersion;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// report would show the raw bytes of the struct.
void PrintTo(const RewriteKind& kind, std::ostream* out)
{
    *out << kind.name;
}

// File needs a write(path) member and an equality operator. Callers name it explicitly, because it
// cannot be deduced from a function pointer or a lambda passed as the std::function.
template <class File>
RewriteKind rewriteKind(const char* name, const QString& file, File small, File large,
                        std::function<File(const QString&)> read)
{
    // Shared, so that both closures and all copies of the RewriteKind use the same two versions
    // instead of copying thousands of records.
    auto versions = std::make_shared<std::array<File, 2>>(std::array<File, 2>{small, large});
    return {name, file,
            [versions](const QString& path, int version) {
                (*versions)[static_cast<std::size_t>(version)].write(path);
            },
            [versions, read](const QString& path) {
                // An exception from the reader passes through to the test, which tells it apart
                // from -1: a file that reads well but holds other records.
                const File found = read(path);
                for (int v : {0, 1})
                    if (found == (*versions)[static_cast<std::size_t>(v)])
                        return v;
                return -1;
            }};
}

QString numbered(const char* text, int k)
{
    return QLatin1String(text) + QString::number(k);
}

// Versions differ in length, so that a file cut short or mixed from both cannot pass for either.
TeamFile team(int players)
{
    // Skills run from 1 to 99 and start again: k = 98 gives 99, k = 99 gives 1.
    TeamFile t{QStringLiteral("70"), {}};
    for (int k = 0; k < players; ++k)
        t.players.append({numbered("Player ", k), QString::number(1 + k % 99), "MFC"});
    return t;
}

StadiumList stadiums(int count)
{
    StadiumList list;
    for (int k = 0; k < count; ++k)
        list.stadiums.append({"Neutral", numbered("Ground ", k), "Town", "12000"});
    return list;
}

// Even fixtures are not played and odd ones are, so both states pass through the writer and the
// reader.
LeagueFile league(int fixtures)
{
    LeagueFile f{QStringLiteral("Kill League"), {"Lions", "Tigers"}, {}};
    for (int k = 0; k < fixtures; ++k)
        f.fixtures.append(
            {k % 2 ? PlayStatus::Played : PlayStatus::NotPlayed, "Lions", "Tigers", {}});
    return f;
}

KnockOutFile knockOut(int fixtures)
{
    KnockOutFile f{QStringLiteral("Kill Cup"), 2, {"Lions", "Tigers"}, {}};
    for (int k = 1; k <= fixtures; ++k)
        f.fixtures.append({PlayStatus::NotPlayed, "Lions", "Tigers", winnerPlaceholder(k)});
    return f;
}

// The standings reader is told how many teams to expect, so both versions must hold this same
// number of records.
constexpr int kStandingsTeams = 400;

// With the record count fixed, the versions differ in their digits: 1 played gives 3 in the last
// field, 10000 played gives 30000.
StandingsFile standings(int played)
{
    StandingsFile f;
    for (int k = 0; k < kStandingsTeams; ++k)
        f.records.append({numbered("Team ", k), played, played, 0, 0, played, 0, 3 * played});
    return f;
}

ScorersFile scorers(int count)
{
    ScorersFile f;
    for (int k = 0; k < count; ++k)
        f.records.append({numbered("Scorer ", k), "Lions", 1 + k % 30});
    return f;
}

ResultsFile results(int count)
{
    ResultsFile f;
    for (int k = 1; k <= count; ++k)
        f.blocks.append({numbered("Match ", k) + ":", "Lions 2 vs Tigers 1", "Venue: Ground",
                         "Total Attendence: 9000", "Winner: Lions"});
    return f;
}

// Version 0 is the small one and version 1 the large one, with ten times the records except for
// the standings. Their reader also takes a team count, hence the lambda around it.
std::vector<RewriteKind> rewriteKinds()
{
    return {
        rewriteKind<TeamFile>("TeamFile", "Teams/Lions", team(300), team(3000), &TeamFile::read),
        rewriteKind<StadiumList>("StadiumList", "stadiums.twk", stadiums(200), stadiums(2000),
                                 &StadiumList::read),
        rewriteKind<LeagueFile>("LeagueFile", "Leagues/Kill League.leg", league(300), league(3000),
                                &LeagueFile::read),
        rewriteKind<KnockOutFile>("KnockOutFile", "Tournies/Kill Cup.trn", knockOut(200),
                                  knockOut(2000), &KnockOutFile::read),
        rewriteKind<StandingsFile>(
            "StandingsFile", "Leagues/Kill League.rec", standings(1), standings(10000),
            [](const QString& p) { return StandingsFile::read(p, kStandingsTeams); }),
        rewriteKind<ScorersFile>("ScorersFile", "Leagues/Kill League.sco", scorers(300),
                                 scorers(3000), &ScorersFile::read),
        rewriteKind<ResultsFile>("ResultsFile", "Leagues/Kill League.lrs", results(100),
                                 results(1000), &ResultsFile::read),
    };
}

// A file that cannot be opened gives an empty array, so the test reports a missing file as one of
// 0 bytes.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A child that rewrites the file for ever, alternating the versions. It reports on the pipe once
// its first rewrite is complete, so that every kill falls among rewrites.
pid_t startRewriting(const RewriteKind& kind, const QString& path)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        // The child leaves this loop only through _exit or the kill, so it never returns into the
        // test code it inherited.
        for (int i = 1;; ++i) {
            try {
                kind.write(path, i % 2);
            } catch (...) {
                // _exit runs no destructors or exit handlers, so the child does not remove the
                // parent's temporary folders or flush its buffers. A normal exit also makes
                // WIFSIGNALED false in the test.
                _exit(3);
            }
            if (i == 1 && write(ready[1], "x", 1) != 1)
                _exit(4);
        }
    }
    // With the parent's copy of the write end closed, a child that dies early ends the poll at
    // once instead of after 20 seconds; read then returns 0 and the start counts as failed.
    close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    const bool started = pid > 0 && poll(&wait, 1, 20000) == 1 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    // A child that never reported is killed and reaped here, so the caller gets either a running
    // child or -1 and has nothing to clean up after a failure.
    if (!started && pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

class RewriteKill : public ::testing::TestWithParam<RewriteKind> {};

constexpr int kKills = 40;

TEST_P(RewriteKill, LeavesTheOldOrTheNewFileWholeAndNothingBeside)
{
    const RewriteKind& kind = GetParam();
    QTemporaryDir program;
    QTemporaryDir reference;
    ASSERT_TRUE(program.isValid() && reference.isValid());
    const QString path = program.filePath(kind.file);
    const QString folder = QFileInfo(path).path();
    ASSERT_TRUE(QDir().mkpath(folder));

    QByteArray versionBytes[2];
    QElapsedTimer timer;
    // The time for writing and reading back both versions sets the range of the kills. It is
    // turned into microseconds for usleep and tripled: 4 ms gives moments from 0 to 12000, and the
    // range never ends below 2000.
    timer.start();
    for (int v : {0, 1}) {
        const QString ref = reference.filePath(numbered("version", v));
        kind.write(ref, v);
        versionBytes[v] = bytesOf(ref);
    }
    // Kills fall over a few rewrites of both versions.
    const qint64 span = std::max<qint64>(2000, timer.nsecsElapsed() / 1000 * 3);
    kind.write(path, 0);
    const QString fileName = QFileInfo(path).fileName();
    const QStringList listed = {fileName};
    ASSERT_EQ(listFolder(folder), listed);

    std::mt19937 random(20261219); // fixed: the same moments on every run
    std::uniform_int_distribution<qint64> moment(0, span);
    int versionsFound[2] = {0, 0};
    for (int k = 0; k < kKills; ++k) {
        const pid_t child = startRewriting(kind, path);
        ASSERT_GT(child, 0) << "the rewriting child did not start";
        usleep(static_cast<useconds_t>(moment(random)));
        // SIGKILL cannot be caught, so the child can neither finish the rewrite nor tidy up.
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or it could still be changing it.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped rewriting by itself";

        const QByteArray bytes = bytesOf(path);
        ASSERT_TRUE(bytes == versionBytes[0] || bytes == versionBytes[1])
            << "kill " << k << ": the file is torn or missing (" << bytes.size() << " bytes)";
        try {
            const int v = kind.readVersion(path);
            ASSERT_NE(v, -1) << "kill " << k;
            ++versionsFound[v];
        } catch (const FileError& e) {
            FAIL() << "kill " << k << ": " << e.message().toStdString();
        }
        // ADD_FAILURE does not leave the test, so every stray entry is named and the remaining
        // kills still run.
        for (const QString& entry : listFolder(folder)) {
            if (entry != fileName)
                ADD_FAILURE() << "kill " << k << " left " << entry.toStdString();
        }
    }
    // Whatever an interrupted rewrite left behind never stands in the way of the next one.
    kind.write(path, 1);
    EXPECT_EQ(bytesOf(path), versionBytes[1]);
    // Recorded but not checked, since which version a kill leaves depends on timing.
    RecordProperty("shortVersionFound", versionsFound[0]);
    RecordProperty("longVersionFound", versionsFound[1]);
    // Left by kills in the middle of a rewrite (hidden ones included), where the writer names them.
    const QStringList everything = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // One is taken off for the data file itself.
    RecordProperty("leftovers", static_cast<int>(everything.size() - 1));
    EXPECT_EQ(listFolder(folder), listed);
}

INSTANTIATE_TEST_SUITE_P(EveryRewrite, RewriteKill, ::testing::ValuesIn(rewriteKinds()),
                         [](const ::testing::TestParamInfo<RewriteKind>& info) {
                             // The name becomes the last part of the test's name, so it must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tarnwick
