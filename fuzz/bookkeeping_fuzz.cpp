// The bookkeeping of one result on a small league or knock-out, with one of its files replaced by
// the input. The first byte picks the file (and for the scorers and results the competition) and
// how the match ends; the rest is the file. Every file the readers refuse is left as it was and
// reported; every file they read still reads after the result is stored. The numbers are checked
// by what one result changes, since the input may start from any table that reads: the table's
// sums, each team's record, one result block for each fixture marked played, and in a knock-out
// every decided match's winner in its next-round fixture.

#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"
#include "competitions/logic/bookkeeping.h"
#include "data/unicodetextfile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

using namespace tarnwick;
using tarnwick::fuzz::fail;

namespace {

const QString kLeague = QStringLiteral("Mini");
const QString kCup = QStringLiteral("Cup");
const QString kHome = QStringLiteral("Lions");
const QString kAway = QStringLiteral("Tigers");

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
    s.Team1Name = kHome;
    s.Team2Name = kAway;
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
        books.storeScorer(match);
    }
    books.storeResult(match);
}

// The competition's numbers as its readers take them; nothing of a file that does not read.
struct Books {
    std::optional<LeagueFile> league;
    std::optional<KnockOutFile> cup;
    std::optional<StandingsFile> standings;
    std::optional<qsizetype> resultBlocks;

    const QList<FixtureRecord>* fixtures() const
    {
        return league ? &league->fixtures : cup ? &cup->fixtures : nullptr;
    }
};

template <class Read> auto readOrNothing(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const FileError&) {
        return std::nullopt;
    }
}

Books readBooks(CompetitionMode mode, const std::function<QString(const QString&)>& at)
{
    Books b;
    const QString results = at(CompetitionExtension::Results);
    b.resultBlocks = UnicodeTextFile::exists(results)
                         ? readOrNothing([&] { return ResultsFile::read(results).blocks.size(); })
                         : 0;
    if (mode == CompetitionMode::KnockOut) {
        b.cup =
            readOrNothing([&] { return KnockOutFile::read(at(CompetitionExtension::KnockOut)); });
        return b;
    }
    b.league = readOrNothing([&] { return LeagueFile::read(at(CompetitionExtension::League)); });
    if (!b.league)
        return b;
    const QString standings = at(CompetitionExtension::Standings);
    if (UnicodeTextFile::exists(standings)) {
        const int teams = static_cast<int>(b.league->teams.size());
        b.standings = readOrNothing([&] { return StandingsFile::read(standings, teams); });
    } else {
        // The bookkeeping starts a missing table from nothing for every team of the league.
        b.standings.emplace();
        for (const QString& team : b.league->teams) {
            StandingsRecord fresh;
            fresh.team = team;
            b.standings->records.append(fresh);
        }
    }
    return b;
}

qsizetype playedCount(const QList<FixtureRecord>& fixtures)
{
    return std::count_if(fixtures.begin(), fixtures.end(),
                         [](const FixtureRecord& r) { return r.status == PlayStatus::Played; });
}

// The fixture of the match stored when it is the only one of those two teams and not yet played:
// only then is it the one the play dialog would have handed over.
std::optional<qsizetype> openFixture(const QList<FixtureRecord>& fixtures)
{
    std::optional<qsizetype> found;
    for (qsizetype i = 0; i < fixtures.size(); ++i) {
        if (fixtures[i].home != kHome || fixtures[i].away != kAway)
            continue;
        if (found)
            return std::nullopt;
        found = i;
    }
    if (found && fixtures[*found].status == PlayStatus::Played)
        return std::nullopt;
    return found;
}

// Per team: points = 3 x won + tied and played = won + tied + lost, in what the result added;
// over the table won = lost and GF = GA, wherever each of the two teams has one record.
void checkStandings(const StandingsFile& before, const StandingsFile& after, bool stored)
{
    if (after.records.size() != before.records.size())
        fail(QStringLiteral("the table went from %1 to %2 teams")
                 .arg(before.records.size())
                 .arg(after.records.size()));
    int won = 0, lost = 0, goalsFor = 0, goalsAgainst = 0, home = 0, away = 0;
    for (qsizetype i = 0; i < before.records.size(); ++i) {
        const StandingsRecord& b = before.records[i];
        const StandingsRecord& a = after.records[i];
        if (!stored && a != b)
            fail(QStringLiteral("a result that was not stored changed the table at ") + b.team);
        if (a.team != b.team)
            fail(QStringLiteral("the table's team %1 became %2").arg(b.team, a.team));
        const int dWon = a.won - b.won, dTied = a.tied - b.tied, dLost = a.lost - b.lost;
        if (a.points - b.points != 3 * dWon + dTied)
            fail(QStringLiteral("%1 gained %2 points for %3 won and %4 tied")
                     .arg(b.team)
                     .arg(a.points - b.points)
                     .arg(dWon)
                     .arg(dTied));
        if (a.played - b.played != dWon + dTied + dLost)
            fail(QStringLiteral("%1 played %2 more, but won %3, tied %4 and lost %5 more")
                     .arg(b.team)
                     .arg(a.played - b.played)
                     .arg(dWon)
                     .arg(dTied)
                     .arg(dLost));
        won += dWon;
        lost += dLost;
        goalsFor += a.goalsFor - b.goalsFor;
        goalsAgainst += a.goalsAgainst - b.goalsAgainst;
        home += b.team == kHome;
        away += b.team == kAway;
    }
    if (home == 1 && away == 1 && (won != lost || goalsFor != goalsAgainst))
        fail(QStringLiteral("one result added %1 won and %2 lost, %3 GF and %4 GA to the table")
                 .arg(won)
                 .arg(lost)
                 .arg(goalsFor)
                 .arg(goalsAgainst));
}

// The team a decided match sends on: its winner line without the mark of a toss.
QString carriedWinner(const FixtureRecord& r)
{
    static const QString byToss = QStringLiteral(" (By Toss)");
    return r.winnerLine.endsWith(byToss) ? r.winnerLine.chopped(byToss.size()) : r.winnerLine;
}

// Where the winner of match n goes in a bracket of 2, 4, 8 or 16 teams, as the draw lays it out:
// team A of match T/2 + ceil(n/2) for an odd n, team B for an even one. Nothing for the final, a
// match the file lacks or another size.
const QString* nextRoundSlot(const KnockOutFile& file, qsizetype n)
{
    const int t = file.size;
    if ((t != 2 && t != 4 && t != 8 && t != 16) || n > t - 2)
        return nullptr;
    const qsizetype next = t / 2 + (n + 1) / 2;
    if (next > file.fixtures.size())
        return nullptr;
    const FixtureRecord& r = file.fixtures[next - 1];
    return n % 2 ? &r.home : &r.away;
}

// The first decided match whose winner does not stand in its next-round fixture.
std::optional<QString> misplacedWinner(const KnockOutFile& file)
{
    for (qsizetype n = 1; n <= file.fixtures.size(); ++n) {
        const FixtureRecord& r = file.fixtures[n - 1];
        const QString* slot = nextRoundSlot(file, n);
        if (r.status == PlayStatus::Played && slot && *slot != carriedWinner(r))
            return QStringLiteral("match %1 was won by %2, but its next-round fixture has %3")
                .arg(n)
                .arg(carriedWinner(r), *slot);
    }
    return std::nullopt;
}

// A bracket in order before the result stays in order after it. The match stored must be match 1
// with "Winner 1" waiting in its slot, and no decided match may send on a team of that name.
void checkBracket(const KnockOutFile& before, const KnockOutFile& after)
{
    if (misplacedWinner(before) || openFixture(before.fixtures) != 0)
        return;
    const QString placeholder = winnerPlaceholder(1);
    const QString* slot = nextRoundSlot(before, 1);
    if (slot && *slot != placeholder)
        return;
    for (const FixtureRecord& r : before.fixtures)
        if (r.status == PlayStatus::Played && carriedWinner(r) == placeholder)
            return;
    if (const std::optional<QString> misplaced = misplacedWinner(after))
        fail(*misplaced);
}

void checkBooks(const Books& before, const Books& after, bool stored)
{
    if (before.resultBlocks && after.resultBlocks) {
        const qsizetype added = *after.resultBlocks - *before.resultBlocks;
        if (added != (stored ? 1 : 0))
            fail(QStringLiteral("%1 result blocks were added for a result %2")
                     .arg(added)
                     .arg(stored ? QStringLiteral("stored") : QStringLiteral("not stored")));
        const QList<FixtureRecord>* b = before.fixtures();
        const QList<FixtureRecord>* a = after.fixtures();
        if (b && a && openFixture(*b) && playedCount(*a) - playedCount(*b) != added)
            fail(QStringLiteral("%1 result blocks were added, but %2 fixtures marked \"P\"")
                     .arg(added)
                     .arg(playedCount(*a) - playedCount(*b)));
    }
    if (before.standings) {
        if (!after.standings)
            fail(QStringLiteral("the table no longer reads after the result"));
        checkStandings(*before.standings, *after.standings, stored);
    }
    if (before.cup && after.cup)
        checkBracket(*before.cup, *after.cup);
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

    const Books before = readBooks(target.mode, at);

    fuzz::RecordingDialogs dialogs;
    const CompetitionState competition{target.mode, name};
    bool stored = false;
    try {
        CompetitionBookkeeping books(fuzz::programFolder(), competition, dialogs);
        storeResult(books, lionsTigers(target.mode, league ? variant % 3 : variant));
        stored = !books.storeFailed();
    } catch (const std::exception& e) {
        fail(QStringLiteral("the bookkeeping let an exception out: ") +
             QString::fromUtf8(e.what()));
    }
    for (const fuzz::WatchedFile& f : files)
        f.checkAfter(dialogs.messages);
    if (orphanStandings && fuzz::fileBytes(at(CompetitionExtension::Standings)) != orphanStandings)
        fail(QStringLiteral("the standings of a league that does not read were written"));
    checkBooks(before, readBooks(target.mode, at), stored);
    return 0;
}
