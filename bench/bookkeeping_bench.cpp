/*
 * Times how storing one league result slows down as the competition's files grow. The league,
 * standings, scorers and results files are built and encoded once per run, then written back
 * untimed before each pass. The timed part stores three scorers and then the result, all through
 * one bookkeeping object. The fixture left unplayed in the files must be the match being stored,
 * so the file builder and the match state have to change together. Counts of messages and reloads
 * decide at the end whether the timings are reported as valid.
 */
#include "competitions/data/competitionfiles.h"
#include "competitions/logic/bookkeeping.h"
#include "data/unicodetextfile.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>

namespace tarnwick {
namespace {

constexpr int kTeams = 20;

// Answers each message at once so that nothing waits for a user; a count above zero at the end of
// the run marks the benchmark as failed.
class CountingDialogs : public Dialogs {
public:
    Answer message(const QString&, MessageStyle) override
    {
        ++messages;
        return Answer::Ok;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int messages = 0;
};

QString team(int i)
{
    // Pads to two digits: index 0 gives "Team 01" and index 19 gives "Team 20".
    return QStringLiteral("Team %1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// A league of 20 whose files hold `seasons` seasons' worth of play: every pairing home and away
// once per season (380 fixtures), all played but the first, its results and 600 goals a season.
std::map<QString, QByteArray> seasonFiles(const QString& folder, int seasons)
{
    LeagueFile league{QStringLiteral("Premier"), {}, {}};
    for (int i = 0; i < kTeams; ++i)
        league.teams << team(i);
    for (int s = 0; s < seasons; ++s)
        for (int h = 0; h < kTeams; ++h)
            for (int a = 0; a < kTeams; ++a)
                if (h != a)
                    league.fixtures.append({PlayStatus::Played, team(h), team(a), QString()});
    // The first fixture is h = 0 against a = 1, Team 01 at home to Team 02, which is the match
    // firstMatch() describes.
    league.fixtures[0].status = PlayStatus::NotPlayed;

    StandingsFile standings;
    // The numbers agree with each other: 14 + 10 + 14 = 38 played, 3 x 14 + 10 = 52 points. This
    // table keeps its size whatever the number of seasons.
    for (int i = 0; i < kTeams; ++i)
        standings.records.append({team(i), 38, 14, 10, 14, 30, 30, 52});

    ScorersFile scorers;
    // 600 goals a season by about 240 players.
    int goals = 600 * seasons;
    for (int p = 0; goals > 0; ++p) {
        // Goals cycle through 1, 2, 3 and 4, so four players share 10 goals and 600 goals take 240
        // players. More seasons therefore mean more scorer records, not higher tallies.
        const int g = 1 + p % 4;
        scorers.records.append(
            {QStringLiteral("Player %1").arg(p), team(p % kTeams), std::min(g, goals)});
        goals -= g;
    }

    ResultsFile results;
    // Starts at 1 because fixture 0 is unplayed and has no result yet; the first block is "Match
    // 2:".
    for (qsizetype n = 1; n < league.fixtures.size(); ++n)
        results.blocks.append({QStringLiteral("Match %1:").arg(n + 1),
                               league.fixtures[n].home + QStringLiteral(" 2 vs ") +
                                   league.fixtures[n].away + QStringLiteral(" 1"),
                               QStringLiteral("Venue: Park Lane, Town"),
                               QStringLiteral("Total Attendence: 41234 (82%)"),
                               QStringLiteral("Winner: ") + league.fixtures[n].home});

    const QString base = QDir(folder).filePath(QStringLiteral("Leagues/Premier"));
    const std::map<QString, QStringList> files{{base + ".leg", league.lines()},
                                               {base + ".rec", standings.lines()},
                                               {base + ".sco", scorers.lines()},
                                               {base + ".lrs", results.lines()}};
    std::map<QString, QByteArray> bytes;
    for (const auto& [path, lines] : files)
        bytes[path] = UnicodeTextFile::encode(lines);
    return bytes;
}

void restore(const std::map<QString, QByteArray>& files)
{
    for (const auto& [path, bytes] : files) {
        // Opening with WriteOnly truncates, so whatever the previous pass added is gone. The
        // folder must already exist.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw std::runtime_error("cannot set up the benchmark files");
    }
}

// The match 1 of the season, won 2-1 by the home side with three scorers (two already listed).
MatchState firstMatch()
{
    MatchState s;
    s.mode = CompetitionMode::League;
    // Match numbers count from 1, so this is fixtures[0].
    s.matchNumber = 1;
    s.Team1Name = s.side[0].name = team(0);
    s.Team2Name = s.side[1].name = team(1);
    s.side[0].goals = s.side[0].checkedScore = 2;
    s.side[1].goals = s.side[1].checkedScore = 1;
    s.venue = QStringLiteral("Park Lane, Town");
    s.attendanceLine = QStringLiteral("Total Attendence: 41234 (82%)");
    s.outcome = {team(0), team(1), 2, 1, team(0), false};
    return s;
}

// Arguments: seasons held by the files (1 = 380 fixtures, 600 goals), and where they lie: 0 on
// the disk (every rewrite synced to it), 1 in memory (tmpfs, where the sync costs nothing).
void BM_BookkeepingOfOneResult(benchmark::State& state)
{
    const int seasons = static_cast<int>(state.range(0));
    // The X's are replaced to make a unique folder, which is deleted with its files when dir goes
    // out of scope.
    QTemporaryDir dir(state.range(1) == 0 ? QDir::tempPath() + "/tarnwick-bench-XXXXXX"
                                          : QStringLiteral("/dev/shm/tarnwick-bench-XXXXXX"));
    QDir(dir.path()).mkpath(QStringLiteral("Leagues"));
    const std::map<QString, QByteArray> files = seasonFiles(dir.path(), seasons);
    qint64 size = 0;
    for (const auto& [path, bytes] : files)
        size += bytes.size();

    CountingDialogs dialogs;
    const CompetitionState competition{CompetitionMode::League, QStringLiteral("Premier")};
    int reloads = 0;
    CompetitionBookkeeping books(dir.path(), competition, dialogs,
                                 [&reloads](const QString&) { ++reloads; });
    MatchState match = firstMatch();
    // Player 0 and Player 20 both fall to Team 01, since p % 20 is 0 for each; New Boy is in no
    // file and needs a new record.
    const QStringList goals[] = {{QStringLiteral("Player 0"), team(0)},
                                 {QStringLiteral("New Boy"), team(1)},
                                 {QStringLiteral("Player 20"), team(0)}};
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, later passes would meet a match already played and a New Boy already
        // listed, and would measure different work.
        restore(files);
        state.ResumeTiming();
        for (const QStringList& goal : goals) {
            match.ScorerName = goal[0];
            match.ScorerTeam = goal[1];
            books.storeScorer(match);
        }
        books.storeResult(match);
    }
    // Expects exactly one reload for each pass and no message at all.
    if (dialogs.messages != 0 || reloads != static_cast<int>(state.iterations()))
        state.SkipWithError("the bookkeeping did not store every result");
    // The complexity fit runs against the total bytes of the four files, not the season count.
    state.SetComplexityN(size);
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_BookkeepingOfOneResult)
    ->ArgsProduct({{1, 2, 4, 8}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
// Registered apart from the disk runs so that each storage gets its own complexity fit.
BENCHMARK(BM_BookkeepingOfOneResult)
    ->ArgsProduct({{1, 2, 4, 8}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace tarnwick
