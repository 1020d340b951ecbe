// The bookkeeping of one result on a small league or knock-out, with one of its files replaced by
// the input. The first byte picks the file (and for the scorers and results the competition) and
// how the match ends; the rest is the file. Every file the readers refuse is left as it was and
// reported; every file they read still reads after the result is stored.

#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"
#include "competitions/logic/bookkeeping.h"
#include "data/unicodetextfile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace tarnwick;

namespace {

const QString kLeague = QStringLiteral("Mini");
const QString kCup = QStringLiteral("Cup");

QString path(CompetitionMode mode, const QString& name, const QString& extension)
{
    return *competitionFilePath(fuzz::programFolder(), mode, name, extension);
}

// The valid competition the input goes into, every file written afresh for each input.
void writeLeague()
{
    const LeagueFile league{kLeague,
                            {"Bears", "Lions", "Tigers"},
                            {{"P", "Bears", "Lions", ""},
                             {"NP", "Lions", "Tigers", ""},
                             {"NP", "Tigers", "Bears", ""}}};
    league.write(path(CompetitionMode::League, kLeague, CompetitionExtension::League));
    StandingsFile{{{"Bears", 1, 0, 0, 1, 0, 2, 0},
                   {"Lions", 1, 1, 0, 0, 2, 0, 3},
                   {"Tigers", 0, 0, 0, 0, 0, 0, 0}}}
        .write(path(CompetitionMode::League, kLeague, CompetitionExtension::Standings));
    ScorersFile{{{"Ann", "Lions", 2}}}.write(
        path(CompetitionMode::League, kLeague, CompetitionExtension::Scorers));
    ResultsFile{{{"Match 1:", "Bears 0 vs Lions 2", "Venue: Park, Town",
                  "Total Attendence: 900 (90%)", "Winner: Lions"}}}
        .write(path(CompetitionMode::League, kLeague, CompetitionExtension::Results));
}

void writeCup()
{
    const KnockOutFile cup{kCup,
                           4,
                           {"Bears", "Lions", "Tigers", "Wolves"},
                           {{"NP", "Lions", "Tigers", "Winner 1"},
                            {"P", "Bears", "Wolves", "Bears"},
                            {"NP", "Winner 1", "Bears", "Winner 3"}}};
    cup.write(path(CompetitionMode::KnockOut, kCup, CompetitionExtension::KnockOut));
    ScorersFile{{{"Ann", "Bears", 1}}}.write(
        path(CompetitionMode::KnockOut, kCup, CompetitionExtension::Scorers));
    ResultsFile{{{"Match 2:", "Bears 1 vs Wolves 0", "Venue: Park, Town",
                  "Total Attendence: 900 (90%)", "Winner: Bears"}}}
        .write(path(CompetitionMode::KnockOut, kCup, CompetitionExtension::Results));
    // A cup has no standings; a league of its name would be a stranger's.
    QFile::remove(path(CompetitionMode::League, kCup, CompetitionExtension::League));
}

// Lions v Tigers as the engine hands it over: variant 0 a home win, 1 a draw, 2 an away win after
// the change of ends, 3 a shoot-out, 4 a toss.
MatchState lionsTigers(CompetitionMode mode, int variant)
{
    MatchState s;
    s.mode = mode;
    s.matchNumber = mode == CompetitionMode::League ? 2 : 1;
    s.Team1Name = QStringLiteral("Lions");
    s.Team2Name = QStringLiteral("Tigers");
    const bool swapped = variant == 2;
    MatchSide& home = s.side[swapped ? 1 : 0];
    MatchSide& away = s.side[swapped ? 0 : 1];
    home.name = s.Team1Name;
    away.name = s.Team2Name;
    const std::array<std::array<int, 2>, 5> goals{{{2, 1}, {1, 1}, {0, 3}, {1, 1}, {0, 0}}};
    home.goals = home.checkedScore = goals[static_cast<std::size_t>(variant)][0];
    away.goals = away.checkedScore = goals[static_cast<std::size_t>(variant)][1];
    s.venue = QStringLiteral("Park, Town");
    s.attendanceLine = QStringLiteral("Total Attendence: 900 (90%)");
    const bool homeWins = home.goals >= away.goals;
    MatchOutcome& o = s.outcome;
    o.Winner = homeWins ? home.name : away.name;
    o.Loser = homeWins ? away.name : home.name;
    o.WinnerGoals = std::max(home.goals, away.goals);
    o.LoserGoals = std::min(home.goals, away.goals);
    o.WinnerText = home.goals == away.goals ? QStringLiteral("Match Tied") : o.Winner;
    if (mode == CompetitionMode::KnockOut && variant >= 3) {
        o.ShootOutFlag = true;
        s.side[0].shootOutGoals = 4;
        s.side[1].shootOutGoals = variant == 3 ? 3 : 4;
        o.WinnerText = variant == 3 ? QStringLiteral("Lions") : QStringLiteral("Lions (By Toss)");
    }
    return s;
}

struct Target {
    CompetitionMode mode;
    QString extension;
};

// What the engine asks of the bookkeeping for one result with two goals.
void storeResult(CompetitionBookkeeping& books, MatchState match)
{
    const std::array<std::array<QString, 2>, 2> goals{
        {{QStringLiteral("Ann"), QStringLiteral("Lions")},
         {QStringLiteral("Bo"), QStringLiteral("Tigers")}}};
    for (const auto& [player, team] : goals) {
        match.ScorerName = player;
        match.ScorerTeam = team;
        books.StoreScorer(match);
    }
    if (match.mode == CompetitionMode::League)
        books.StoreResult(match);
    books.StoreLeagueResult(match); // ends with FileChanges
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::array<Target, 7> targets{{
        {CompetitionMode::League, CompetitionExtension::League},
        {CompetitionMode::KnockOut, CompetitionExtension::KnockOut},
        {CompetitionMode::League, CompetitionExtension::Standings},
        {CompetitionMode::League, CompetitionExtension::Scorers},
        {CompetitionMode::League, CompetitionExtension::Results},
        {CompetitionMode::KnockOut, CompetitionExtension::Scorers},
        {CompetitionMode::KnockOut, CompetitionExtension::Results},
    }};
    const Target& target = targets[data[0] % targets.size()];
    const int variant = (data[0] / static_cast<int>(targets.size())) % 5;
    const bool league = target.mode == CompetitionMode::League;
    const QString& name = league ? kLeague : kCup;
    if (league)
        writeLeague();
    else
        writeCup();
    fuzz::storeBytes(path(target.mode, name, target.extension), fuzz::bytesOf(data + 1, size - 1));

    // Each file as its reader takes it; the standings by the team count of the league as it now
    // stands. Without a league that reads they are not to be touched at all.
    const auto at = [&](const QString& extension) { return path(target.mode, name, extension); };
    std::vector<fuzz::WatchedFile> files;
    std::optional<QByteArray> orphanStandings;
    if (league) {
        files.emplace_back(at(CompetitionExtension::League), &LeagueFile::read);
        try {
            const int teams =
                static_cast<int>(LeagueFile::read(at(CompetitionExtension::League)).teams.size());
            files.emplace_back(at(CompetitionExtension::Standings),
                               [teams](const QString& p) { StandingsFile::read(p, teams); });
        } catch (const FileError&) {
            orphanStandings = fuzz::fileBytes(at(CompetitionExtension::Standings));
        }
    } else {
        files.emplace_back(at(CompetitionExtension::KnockOut), &KnockOutFile::read);
    }
    files.emplace_back(at(CompetitionExtension::Scorers), &ScorersFile::read);
    files.emplace_back(at(CompetitionExtension::Results), &ResultsFile::read);

    fuzz::RecordingDialogs dialogs;
    const CompetitionState competition{target.mode, name};
    try {
        CompetitionBookkeeping books(fuzz::programFolder(), competition, dialogs);
        storeResult(books, lionsTigers(target.mode, league ? variant % 3 : variant));
    } catch (const std::exception& e) {
        fuzz::fail(QStringLiteral("the bookkeeping let an exception out: ") +
                   QString::fromUtf8(e.what()));
    }
    for (const fuzz::WatchedFile& f : files)
        f.checkAfter(dialogs.messages);
    if (orphanStandings && fuzz::fileBytes(at(CompetitionExtension::Standings)) != orphanStandings)
        fuzz::fail(QStringLiteral("the standings of a league that does not read were written"));
    return 0;
}
