#include "competitions/logic/bookkeeping.h"

#include "competitions/data/competitionfiles.h"
#include "competitions/data/competitionlines.h"
#include "competitions/data/resultcommit.h"
#include "data/unicodetextfile.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/namepath.h"

#include <QFileInfo>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace tarnwick {

namespace {

const QString kByToss = QStringLiteral(" (By Toss)");

FileError missingFile(const QString& path)
{
    return FileError(path, 0, QStringLiteral("it does not exist"));
}

// Adds to a counter of a file that holds 16-bit numbers; a sum that the file could not read back
// refuses the whole change instead.
void addTo(int& counter, int amount, const QString& path, int line)
{
    const qint64 sum = static_cast<qint64>(counter) + amount;
    if (sum > kFileNumberMax || sum < kFileNumberMin)
        throw FileError(path, line,
                        QStringLiteral("this match would take a number past %1, so it is not "
                                       "stored")
                            .arg(kFileNumberMax));
    counter = static_cast<int>(sum);
}

// Blocks of five lines with one empty line between two: what the results reader accepts, checked
// without building the blocks, since the file is the largest of a competition and grows with it.
void checkResultsLayout(const QList<QStringView>& lines, const QString& path)
{
    const qsizetype n = lines.size();
    for (qsizetype i = 5; i < n; i += 6)
        if (!lines[i].isEmpty())
            throw FileError(path, static_cast<int>(i + 1),
                            QStringLiteral("an empty line between two results was expected"));
    if (n % 6 != 5 && n != 0)
        throw FileError(path, static_cast<int>(n),
                        QStringLiteral("it ends inside the result of a match"));
}

QString text(int number)
{
    return QString::number(number);
}

// A file's lines viewed in place, none when it does not exist. The rewrites below copy most
// lines through as views and keep each new text they write in `texts`, which outlives them.
class FileLines {
public:
    explicit FileLines(const QString& path)
    {
        if (UnicodeTextFile::exists(path))
            m_text.emplace(TextLines::read(path));
    }
    bool exists() const { return m_text.has_value(); }
    const QList<QStringView>& lines() const { return m_text ? m_text->lines() : m_none; }

private:
    std::optional<TextLines> m_text;
    QList<QStringView> m_none;
};

QStringView keep(QStringList& texts, QString text)
{
    texts.append(std::move(text));
    return texts.constLast();
}

TextLines readExisting(const QString& path)
{
    if (!UnicodeTextFile::exists(path))
        throw missingFile(path);
    return TextLines::read(path);
}

// What one result adds to a team's row of the standings, besides the match played.
struct RowChange {
    int won = 0;
    int tied = 0;
    int lost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int points = 0;
};

// The changes of one result for the rows of its two teams.
struct TableChanges {
    QString winner;
    RowChange winnerRow;
    QString loser;
    RowChange loserRow;
};

TableChanges tableChanges(const MatchState& match)
{
    const MatchOutcome& o = match.outcome;
    // The outcome does not say whether the match was level (a draw leaves LoserGoals as it was),
    // so that is the engine's own decision on the checked score, and a draw gives both teams
    // WinnerGoals. A league match ends on the final scoreboard as checked, so the two agree.
    if (match.side[0].checkedScore == match.side[1].checkedScore) {
        const RowChange tie{0, 1, 0, o.WinnerGoals, o.WinnerGoals, 1};
        return {o.Winner, tie, o.Loser, tie};
    }
    return {o.Winner,
            {1, 0, 0, o.WinnerGoals, o.LoserGoals, 3},
            o.Loser,
            {0, 0, 1, o.LoserGoals, o.WinnerGoals, 0}};
}

// Adds a match to the record at `index` of the standings file; a number that would leave the
// file's range names the line of its field.
void addMatch(StandingsRecord& r, const RowChange& c, const QString& path, qsizetype index)
{
    // A record is its team's line followed by these fields, one a line, in this order.
    const std::array<std::pair<int*, int>, 7> fields{{{&r.played, 1},
                                                      {&r.won, c.won},
                                                      {&r.tied, c.tied},
                                                      {&r.lost, c.lost},
                                                      {&r.goalsFor, c.goalsFor},
                                                      {&r.goalsAgainst, c.goalsAgainst},
                                                      {&r.points, c.points}}};
    const int teamLine = static_cast<int>(8 * index + 1);
    for (std::size_t k = 0; k < fields.size(); ++k)
        addTo(*fields[k].first, fields[k].second, path, teamLine + 1 + static_cast<int>(k));
}

// The standings with the result added to its two teams' rows. Standings not yet written start
// from the league's teams.
QByteArray standingsWithResult(const QString& path, const QList<QStringView>& league,
                               const LeagueFileLayout& layout, const MatchState& match)
{
    StandingsFile standings;
    if (UnicodeTextFile::exists(path)) {
        standings = StandingsFile::read(path, layout.teams);
    } else {
        for (int i = 0; i < layout.teams; ++i) {
            StandingsRecord fresh;
            fresh.team = league[LeagueFileLayout::kFirstTeam + i].toString();
            standings.records.append(fresh);
        }
    }
    const TableChanges changes = tableChanges(match);
    for (qsizetype i = 0; i < standings.records.size(); ++i) {
        StandingsRecord& r = standings.records[i];
        if (r.team == changes.winner)
            addMatch(r, changes.winnerRow, path, i);
        else if (r.team == changes.loser)
            addMatch(r, changes.loserRow, path, i);
    }
    return UnicodeTextFile::encode(standings.lines());
}

// The results file with the match's block added after what is there.
QByteArray resultsWithBlock(const QString& path, const MatchState& match)
{
    const FileLines file(path);
    QList<QStringView> lines = file.lines();
    // Blocks are appended after what is there; a broken file would shift them all.
    checkResultsLayout(lines, path);
    if (!lines.isEmpty())
        lines << u"";
    const QStringList block = CompetitionBookkeeping::resultBlock(match).lines();
    for (const QString& line : block)
        lines << line;
    return UnicodeTextFile::encodeViews(lines);
}

// The league file with the match's fixture marked played, written as LeagueFile writes it: its
// counts as numbers, nothing after the fixtures.
QByteArray leagueWithFixturePlayed(const QList<QStringView>& in, const LeagueFileLayout& layout,
                                   const MatchState& match)
{
    QStringList texts;
    QList<QStringView> out = in.first(layout.end());
    out[LeagueFileLayout::kFirstTeam - 1] = keep(texts, text(layout.teams));
    out[layout.fixturesCountLine()] = keep(texts, text(layout.fixtures));
    for (qsizetype i = layout.firstFixture(); i < layout.end(); i += 3)
        if (in[i + 1] == match.Team1Name && in[i + 2] == match.Team2Name)
            out[i] = PlayStatus::Played;
    return UnicodeTextFile::encodeViews(out);
}

// The knock-out file with the match's fixture marked played and its winner carried on to the
// fixture that waits for it.
QByteArray knockOutWithResult(const QString& path, const MatchState& match)
{
    if (!UnicodeTextFile::exists(path))
        throw missingFile(path);
    KnockOutFile file = KnockOutFile::read(path);
    for (FixtureRecord& r : file.fixtures) {
        if (r.home == match.Team1Name && r.away == match.Team2Name) {
            r.status = PlayStatus::Played;
            r.winnerLine = match.outcome.WinnerText;
        }
    }
    const QString placeholder = winnerPlaceholder(match.matchNumber);
    const QString winner = CompetitionBookkeeping::winnerTeam(match);
    for (FixtureRecord& r : file.fixtures) {
        if (r.home == placeholder)
            r.home = winner;
        else if (r.away == placeholder)
            r.away = winner;
    }
    return UnicodeTextFile::encode(file.lines());
}

} // namespace

CompetitionBookkeeping::CompetitionBookkeeping(QString programFolder,
                                               const CompetitionState& competition,
                                               Dialogs& dialogs, PlayDialogReload reload)
    : m_programFolder(std::move(programFolder)), m_competition(competition), m_dialogs(dialogs),
      m_reload(std::move(reload))
{
}

std::optional<QString> CompetitionBookkeeping::filePath(CompetitionMode mode,
                                                        const QString& extension)
{
    std::optional<QString> path =
        competitionFilePath(m_programFolder, mode, m_competition.name, extension);
    if (!path)
        fail(QStringLiteral("The competition name '") + m_competition.name +
             QStringLiteral("' cannot name a file (") + nameProblem(m_competition.name) +
             QStringLiteral("), so nothing is stored."));
    return path;
}

QString CompetitionBookkeeping::resultRecord() const
{
    return resultRecordPath(competitionFolder(m_programFolder, m_competition.mode));
}

void CompetitionBookkeeping::fail(const QString& message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_dialogs.message(message, MessageStyle::Exclamation);
}

void CompetitionBookkeeping::beginMatch()
{
    m_failed = false;
}

void CompetitionBookkeeping::completeEarlierResult()
{
    try {
        completeCommit(resultRecord());
    } catch (const FileError& e) {
        fail(e.message());
    }
}

void CompetitionBookkeeping::storeScorer(const MatchState& match)
{
    const CompetitionMode mode = m_competition.mode;
    if (mode == CompetitionMode::Friendly || m_failed)
        return;
    const std::optional<QString> path = filePath(mode, CompetitionExtension::Scorers);
    if (!path)
        return;
    try {
        const FileLines file(*path);
        const QList<QStringView>& in = file.lines();
        const QList<int> goals = scorersFileGoals(in, *path);
        QStringList texts;
        QList<QStringView> out;
        out.reserve(in.size() + 3);
        bool found = false;
        // Matched by the player's name alone, whichever team his record names.
        for (qsizetype i = 0; i < goals.size(); ++i) {
            const QStringView player = in[3 * i];
            int count = goals[i];
            const bool scored = player == match.ScorerName;
            if (scored) {
                addTo(count, 1, *path, static_cast<int>(3 * i + 3));
                found = true;
            }
            out << player << in[3 * i + 1];
            const QStringView old = in[3 * i + 2];
            out << (scored || !isWrittenNumber(old) ? keep(texts, text(count)) : old);
        }
        if (!found)
            out << match.ScorerName << match.ScorerTeam << u"1";
        UnicodeTextFile::writeLineViews(*path, out);
    } catch (const FileError& e) {
        fail(e.message());
    }
}

ResultBlock CompetitionBookkeeping::resultBlock(const MatchState& match)
{
    const MatchSide& one = match.side[0];
    const MatchSide& two = match.side[1];
    QString score;
    if (match.outcome.ShootOutFlag)
        score = one.name + u' ' + text(one.goals) + u'(' + text(one.shootOutGoals) +
                QStringLiteral(") vs ") + two.name + u' ' + text(two.goals) + u'(' +
                text(two.shootOutGoals) + u')';
    else
        score = one.name + u' ' + text(one.goals) + QStringLiteral(" vs ") + two.name + u' ' +
                text(two.goals);
    return {QStringLiteral("Match ") + text(match.matchNumber) + u':', score,
            QStringLiteral("Venue: ") + match.venue, match.attendanceLine,
            QStringLiteral("Winner: ") + match.outcome.WinnerText};
}

QString CompetitionBookkeeping::winnerTeam(const MatchState& match)
{
    const QString& winner = match.outcome.WinnerText;
    const bool toss = match.outcome.ShootOutFlag &&
                      match.side[0].shootOutGoals == match.side[1].shootOutGoals &&
                      winner.endsWith(kByToss);
    return toss ? winner.chopped(kByToss.size()) : winner;
}

void CompetitionBookkeeping::storeResult(const MatchState& match)
{
    const CompetitionMode mode = m_competition.mode;
    if (mode == CompetitionMode::Friendly || m_failed)
        return;
    completeEarlierResult();
    if (m_failed)
        return;
    if (mode == CompetitionMode::League)
        storeLeagueResult(match);
    else
        storeKnockOutResult(match);
}

void CompetitionBookkeeping::storeLeagueResult(const MatchState& match)
{
    const std::optional<QString> leaguePath =
        filePath(CompetitionMode::League, CompetitionExtension::League);
    const std::optional<QString> standingsPath =
        filePath(CompetitionMode::League, CompetitionExtension::Standings);
    const std::optional<QString> resultsPath =
        filePath(CompetitionMode::League, CompetitionExtension::Results);
    if (!leaguePath || !standingsPath || !resultsPath)
        return;
    QList<FileReplacement> files;
    try {
        // Without its league there is no team list: nothing of the result is stored.
        const TextLines league = readExisting(*leaguePath);
        const LeagueFileLayout layout = leagueFileLayout(league.lines(), *leaguePath);
        files.append(
            {*standingsPath, standingsWithResult(*standingsPath, league.lines(), layout, match)});
        files.append({*resultsPath, resultsWithBlock(*resultsPath, match)});
        files.append({*leaguePath, leagueWithFixturePlayed(league.lines(), layout, match)});
    } catch (const FileError& e) {
        fail(e.message());
        return;
    }
    commitResult(files, CompetitionExtension::League);
}

void CompetitionBookkeeping::storeKnockOutResult(const MatchState& match)
{
    const std::optional<QString> resultsPath =
        filePath(CompetitionMode::KnockOut, CompetitionExtension::Results);
    const std::optional<QString> knockOutPath =
        filePath(CompetitionMode::KnockOut, CompetitionExtension::KnockOut);
    if (!resultsPath || !knockOutPath)
        return;
    QList<FileReplacement> files;
    try {
        files.append({*resultsPath, resultsWithBlock(*resultsPath, match)});
        files.append({*knockOutPath, knockOutWithResult(*knockOutPath, match)});
    } catch (const FileError& e) {
        fail(e.message());
        return;
    }
    commitResult(files, CompetitionExtension::KnockOut);
}

void CompetitionBookkeeping::commitResult(const QList<FileReplacement>& files,
                                          const QString& extension)
{
    bool stored = true;
    try {
        commitFiles(resultRecord(), files, m_commitObserver);
    } catch (const FileError& e) {
        fail(e.message());
        // Without a record nothing was stored. With one the result is stored, and the dialog's
        // load completes it, so that its fixture is not offered again.
        stored = QFileInfo::exists(resultRecord());
    }
    if (stored && m_reload)
        m_reload(m_competition.name + extension);
}

} // namespace tarnwick
