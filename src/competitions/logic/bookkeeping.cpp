#include "competitions/logic/bookkeeping.h"

#include "competitions/data/competitionfiles.h"
#include "competitions/data/competitionlines.h"
#include "competitions/data/resultcommit.h"
#include "data/unicodetextfile.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/namepath.h"

#include <QFileInfo>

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
    m_result.clear();
    if (m_failed)
        return;
    m_failed = true;
    m_dialogs.message(message, MessageStyle::Exclamation);
}

void CompetitionBookkeeping::beginMatch()
{
    m_failed = false;
    m_result.clear();
}

bool CompetitionBookkeeping::completeEarlierResult()
{
    try {
        completeCommit(resultRecord());
    } catch (const FileError& e) {
        fail(e.message());
        return false;
    }
    return true;
}

void CompetitionBookkeeping::StoreScorer(const MatchState& match)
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

void CompetitionBookkeeping::StoreResult(const MatchState& match)
{
    // The first step of a league's result; the commit in FileChanges is its last.
    m_result.clear();
    if (m_competition.mode != CompetitionMode::League || m_failed || !completeEarlierResult())
        return;
    const std::optional<QString> leaguePath =
        filePath(CompetitionMode::League, CompetitionExtension::League);
    const std::optional<QString> standingsPath =
        leaguePath ? filePath(CompetitionMode::League, CompetitionExtension::Standings)
                   : std::nullopt;
    if (!standingsPath)
        return;
    try {
        // Without its league there is no team list: the standings stay as they are.
        if (!UnicodeTextFile::exists(*leaguePath))
            throw missingFile(*leaguePath);
        const TextLines league = TextLines::read(*leaguePath);
        const int teams = leagueFileLayout(league.lines(), *leaguePath).teams;
        StandingsFile standings;
        if (UnicodeTextFile::exists(*standingsPath)) {
            standings = StandingsFile::read(*standingsPath, teams);
        } else {
            for (int i = 0; i < teams; ++i) {
                StandingsRecord fresh;
                fresh.team = league.lines()[LeagueFileLayout::kFirstTeam + i].toString();
                standings.records.append(fresh);
            }
        }

        const MatchOutcome& o = match.outcome;
        const bool level = match.side[0].checkedScore == match.side[1].checkedScore;
        for (qsizetype i = 0; i < standings.records.size(); ++i) {
            StandingsRecord& r = standings.records[i];
            const int line = static_cast<int>(8 * i + 1);
            int goalsFor = 0;
            int goalsAgainst = 0;
            int won = 0, tied = 0, lost = 0, points = 0;
            if (level && (r.team == o.Winner || r.team == o.Loser)) {
                goalsFor = goalsAgainst = o.WinnerGoals;
                tied = points = 1;
            } else if (!level && r.team == o.Winner) {
                goalsFor = o.WinnerGoals;
                goalsAgainst = o.LoserGoals;
                won = 1;
                points = 3;
            } else if (!level && r.team == o.Loser) {
                goalsFor = o.LoserGoals;
                goalsAgainst = o.WinnerGoals;
                lost = 1;
            } else {
                continue;
            }
            addTo(r.played, 1, *standingsPath, line + 1);
            addTo(r.won, won, *standingsPath, line + 2);
            addTo(r.tied, tied, *standingsPath, line + 3);
            addTo(r.lost, lost, *standingsPath, line + 4);
            addTo(r.goalsFor, goalsFor, *standingsPath, line + 5);
            addTo(r.goalsAgainst, goalsAgainst, *standingsPath, line + 6);
            addTo(r.points, points, *standingsPath, line + 7);
        }
        m_result.append({*standingsPath, UnicodeTextFile::encode(standings.lines())});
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

void CompetitionBookkeeping::StoreLeagueResult(const MatchState& match)
{
    if (m_competition.mode == CompetitionMode::Friendly || m_failed || !completeEarlierResult())
        return;
    const std::optional<QString> path = filePath(m_competition.mode, CompetitionExtension::Results);
    if (!path)
        return;
    try {
        const FileLines file(*path);
        QList<QStringView> lines = file.lines();
        // Blocks are appended after what is there; a broken file would shift them all.
        checkResultsLayout(lines, *path);
        if (!lines.isEmpty())
            lines << u"";
        const QStringList block = resultBlock(match).lines();
        for (const QString& line : block)
            lines << line;
        m_result.append({*path, UnicodeTextFile::encodeViews(lines)});
    } catch (const FileError& e) {
        fail(e.message());
        return;
    }
    FileChanges(match);
}

void CompetitionBookkeeping::FileChanges(const MatchState& match)
{
    const CompetitionMode mode = m_competition.mode;
    // Whatever happens below, what is kept belongs to this result only.
    QList<FileReplacement> files = std::exchange(m_result, {});
    if (mode == CompetitionMode::Friendly || m_failed)
        return;
    const bool knockOut = mode == CompetitionMode::KnockOut;
    const QString& extension =
        knockOut ? CompetitionExtension::KnockOut : CompetitionExtension::League;
    const std::optional<QString> path = filePath(mode, extension);
    if (!path)
        return;
    try {
        if (!UnicodeTextFile::exists(*path))
            throw missingFile(*path);
        if (knockOut) {
            KnockOutFile file = KnockOutFile::read(*path);
            const QString placeholder = winnerPlaceholder(match.matchNumber);
            const QString winner = winnerTeam(match);
            for (FixtureRecord& r : file.fixtures) {
                if (r.home == match.Team1Name && r.away == match.Team2Name) {
                    r.status = PlayStatus::Played;
                    r.winnerLine = match.outcome.WinnerText;
                }
                if (r.home == placeholder)
                    r.home = winner;
                else if (r.away == placeholder)
                    r.away = winner;
            }
            files.append({*path, UnicodeTextFile::encode(file.lines())});
        } else {
            // Written as LeagueFile writes it: its counts as numbers, nothing after the fixtures.
            const TextLines file = TextLines::read(*path);
            const QList<QStringView>& in = file.lines();
            const LeagueFileLayout layout = leagueFileLayout(in, *path);
            QStringList texts;
            QList<QStringView> out = in.first(layout.end());
            out[LeagueFileLayout::kFirstTeam - 1] = keep(texts, text(layout.teams));
            out[layout.fixturesCountLine()] = keep(texts, text(layout.fixtures));
            for (qsizetype i = layout.firstFixture(); i < layout.end(); i += 3)
                if (in[i + 1] == match.Team1Name && in[i + 2] == match.Team2Name)
                    out[i] = PlayStatus::Played;
            files.append({*path, UnicodeTextFile::encodeViews(out)});
        }
        commitFiles(resultRecord(), files, m_commitObserver);
    } catch (const FileError& e) {
        fail(e.message());
        // Without a record nothing was stored. With one the result is stored, and the dialog's
        // load completes it, so that its fixture is not offered again.
        if (!QFileInfo::exists(resultRecord()))
            return;
    }
    if (m_reload)
        m_reload(m_competition.name + extension);
}

} // namespace tarnwick
