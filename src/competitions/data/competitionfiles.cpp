/*
 * Turns line-based competition files into records and back, and competition names into file paths.
 * A read decodes the file into lines for parse, and a write stores what lines() returns, so parse
 * and lines() must agree on the order of fields and be changed together. Faults are reported
 * through the reader's fail with a line number. League and scorers files are walked first as
 * string views, which checks their shape, and the texts are then picked out by index.
 */
#include "competitions/data/competitionfiles.h"

#include "competitions/data/competitionlines.h"
#include "data/unicodetextfile.h"
#include "platform/namepath.h"

#include <QDir>

namespace tarnwick {

namespace {

// A 16-bit number at the reader's position, within [min, max].
template <typename Reader>
int nextFileNumber(Reader& in, const char* what, int min = kFileNumberMin, int max = kFileNumberMax)
{
    // Taken before the number is read, because reading moves on and the error has to name the
    // number's own line.
    const int line = in.lineNumber();
    const int v = in.nextInt(what);
    if (v < min || v > max)
        in.fail(line, QStringLiteral("%1 %2 is out of range (%3 to %4)")
                          .arg(QLatin1String(what))
                          .arg(v)
                          .arg(min)
                          .arg(max));
    return v;
}

// A count of records of recordLines lines each, checked against the lines that follow so that a
// large count can never make a reader run past the end or allocate for lines that are not there.
template <typename Reader> int nextCount(Reader& in, const char* what, int recordLines)
{
    const int line = in.lineNumber();
    const int count = nextFileNumber(in, what, 0);
    // Multiplied in 64 bits so that the product cannot overflow. With 10 lines left and 3 lines a
    // record, a count of 3 passes (9) and 4 fails (12).
    if (static_cast<qint64>(count) * recordLines > in.remaining())
        in.fail(line, QStringLiteral("%1 is %2, but the file ends before them")
                          .arg(QLatin1String(what))
                          .arg(count));
    return count;
}

// The count must have been through nextCount, since room for it is reserved before a name is read.
QStringList nextNames(LineReader& in, int count, const char* what)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << in.next(what);
    return names;
}

// The views point into the strings of `lines` and copy no text, so that list must outlive them.
QList<QStringView> lineViews(const QStringList& lines)
{
    QList<QStringView> views;
    views.reserve(lines.size());
    for (const QString& line : lines)
        views.append(line);
    return views;
}

void appendNumber(QStringList& lines, int value)
{
    lines << QString::number(value);
}

} // namespace

QString leaguesFolder(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Leagues"));
}

QString tourniesFolder(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Tournies"));
}

QString competitionFolder(const QString& programFolder, CompetitionMode mode)
{
    switch (mode) {
    case CompetitionMode::League:
        return leaguesFolder(programFolder);
    case CompetitionMode::KnockOut:
        return tourniesFolder(programFolder);
    // Friendlies have no folder; competitionFilePath turns that mode away before it asks for one.
    case CompetitionMode::Friendly:
        break;
    }
    return {};
}

std::optional<QString> competitionFilePath(const QString& programFolder, CompetitionMode mode,
                                           const QString& competitionName, const QString& extension)
{
    if (mode == CompetitionMode::Friendly)
        return std::nullopt;
    // Gives nothing for a name that cannot be a file name, so callers must be ready for that.
    return nameToPath(competitionFolder(programFolder, mode), competitionName, extension);
}

// placeholderMatch is the inverse: 12 becomes "Winner 12" and reads back as 12. Change both
// together.
QString winnerPlaceholder(int matchNumber)
{
    return QStringLiteral("Winner ") + QString::number(matchNumber);
}

// Accepts just the spelling that winnerPlaceholder writes: "Winner 7" gives 7, while "winner 7",
// "Winner 07" and "Winner 7 " give nothing.
std::optional<int> placeholderMatch(const QString& text)
{
    static const QString prefix = QStringLiteral("Winner ");
    if (!text.startsWith(prefix))
        return std::nullopt;
    const QStringView digits = QStringView(text).mid(prefix.size());
    // Five digits at most keep toInt within range. Refusing a leading zero leaves one spelling for
    // a number and rules out 0 as well.
    if (digits.isEmpty() || digits.size() > 5 || digits.front() == u'0')
        return std::nullopt;
    // Compared with the plain digits because QChar::isDigit would also take those of other
    // scripts.
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int k = digits.toInt();
    if (k < 1 || k > kFileNumberMax)
        return std::nullopt;
    return k;
}

// True for text in the form QString::number produces, such as "0", "120" or "-5"; false for "",
// "-", "+5", "007" and "-0". The size of the number is not checked.
bool isWrittenNumber(QStringView text)
{
    const QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() || (digits.front() == u'0' && digits.size() > 1) ||
        (digits.size() != text.size() && digits == u"0"))
        return false;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// --- league file ---

LeagueFileLayout leagueFileLayout(const QList<QStringView>& lines, const QString& path)
{
    // Walks the file without copying text: name, team count, teams, fixture count, then three
    // lines a fixture. With 2 teams and 1 fixture the teams are at indexes 2 and 3, the fixture
    // count at 4 and the fixture at 5 to 7.
    LineViewReader in(lines, path);
    LeagueFileLayout layout;
    in.next("the competition name");
    layout.teams = nextCount(in, "the number of teams", 1);
    for (int i = 0; i < layout.teams; ++i)
        in.next("a team name");
    // Too few lines fail, but lines after the last fixture are not looked at.
    layout.fixtures = nextCount(in, "the number of fixtures", 3);
    return layout;
}

LeagueFile LeagueFile::parse(const QStringList& lines, const QString& path)
{
    // Has to come first: it throws if lines are missing, and the indexes below are not checked
    // again.
    const LeagueFileLayout layout = leagueFileLayout(lineViews(lines), path);
    LeagueFile f;
    f.name = lines[0];
    f.teams = lines.mid(LeagueFileLayout::kFirstTeam, layout.teams);
    f.fixtures.reserve(layout.fixtures);
    // A step of 3 takes status, home and away. The fourth field is left empty, as a league file
    // has no winner line.
    for (qsizetype i = layout.firstFixture(); i < layout.end(); i += 3)
        f.fixtures.append({lines[i], lines[i + 1], lines[i + 2], QString()});
    return f;
}

LeagueFile LeagueFile::read(const QString& path)
{
    return parse(UnicodeTextFile::readLines(path), path);
}

QStringList LeagueFile::lines() const
{
    QStringList out{name};
    // Both counts come from the lists themselves, so they match the lines written after them.
    appendNumber(out, static_cast<int>(teams.size()));
    out << teams;
    appendNumber(out, static_cast<int>(fixtures.size()));
    for (const FixtureRecord& r : fixtures)
        out << r.status << r.home << r.away;
    return out;
}

void LeagueFile::write(const QString& path) const
{
    UnicodeTextFile::writeLines(path, lines());
}

// --- knock-out file ---

KnockOutFile KnockOutFile::parse(const QStringList& lines, const QString& path)
{
    LineReader in(lines, path);
    KnockOutFile f;
    // Kept because the check on this count comes much later, and its error must still point here.
    const int countLine = in.lineNumber();
    // nextCount would not do: the name and the teams stand between this count and its fixtures, so
    // the lines left here are not all fixture lines.
    const int fixtures = nextFileNumber(in, "the number of fixtures", 0);
    f.name = in.next("the competition name");
    f.size = nextCount(in, "the number of teams", 1);
    f.teams = nextNames(in, f.size, "a team name");
    // By now only fixture lines should be left, four to each, so 2 fixtures need 8 lines. Checked
    // before room is reserved.
    if (static_cast<qint64>(fixtures) * 4 > in.remaining())
        in.fail(countLine, QStringLiteral("the number of fixtures is %1, but the file ends "
                                          "before them")
                               .arg(fixtures));
    f.fixtures.reserve(fixtures);
    for (int i = 0; i < fixtures; ++i) {
        FixtureRecord r;
        r.status = in.next("a play status");
        r.home = in.next("team A");
        r.away = in.next("team B");
        r.winnerLine = in.next("a winner line");
        f.fixtures.append(r);
    }
    return f;
}

KnockOutFile KnockOutFile::read(const QString& path)
{
    return parse(UnicodeTextFile::readLines(path), path);
}

QStringList KnockOutFile::lines() const
{
    QStringList out;
    appendNumber(out, static_cast<int>(fixtures.size()));
    out << name;
    // Written from its own field and not from the list, so size must equal teams.size(), as parse
    // leaves it; otherwise the lines after it would be read as the wrong fields.
    appendNumber(out, size);
    out << teams;
    for (const FixtureRecord& r : fixtures)
        out << r.status << r.home << r.away << r.winnerLine;
    return out;
}

void KnockOutFile::write(const QString& path) const
{
    UnicodeTextFile::writeLines(path, lines());
}

// --- standings ---

StandingsFile StandingsFile::parse(const QStringList& lines, const QString& path, int teamCount)
{
    LineReader in(lines, path);
    if (teamCount < 0 || static_cast<qint64>(teamCount) * 8 > in.remaining())
        in.fail(0, QStringLiteral("it holds fewer than the %1 teams of its league").arg(teamCount));
    StandingsFile f;
    f.records.reserve(teamCount);
    for (int i = 0; i < teamCount; ++i) {
        StandingsRecord r;
        r.team = in.next("a team name");
        // These numbers use the default lower limit, not the zero set for counts.
        r.played = nextFileNumber(in, "Played");
        r.won = nextFileNumber(in, "Won");
        r.tied = nextFileNumber(in, "Tied");
        r.lost = nextFileNumber(in, "Lost");
        r.goalsFor = nextFileNumber(in, "GF");
        r.goalsAgainst = nextFileNumber(in, "GA");
        r.points = nextFileNumber(in, "Points");
        f.records.append(r);
    }
    return f;
}

StandingsFile StandingsFile::read(const QString& path, int teamCount)
{
    return parse(UnicodeTextFile::readLines(path), path, teamCount);
}

QStringList StandingsFile::lines() const
{
    QStringList out;
    for (const StandingsRecord& r : records) {
        out << r.team;
        // The order must be that of parse, as the lines carry no labels to tell the numbers apart.
        for (int v : {r.played, r.won, r.tied, r.lost, r.goalsFor, r.goalsAgainst, r.points})
            appendNumber(out, v);
    }
    return out;
}

void StandingsFile::write(const QString& path) const
{
    UnicodeTextFile::writeLines(path, lines());
}

// --- scorers ---

QList<int> scorersFileGoals(const QList<QStringView>& lines, const QString& path)
{
    LineViewReader in(lines, path);
    QList<int> goals;
    goals.reserve(lines.size() / 3);
    // A scorers file has no count either: records of three lines follow one another to the end of
    // the file.
    while (!in.atEnd()) {
        in.next("a player name");
        in.next("a scorer's team");
        goals.append(nextFileNumber(in, "the goals"));
    }
    return goals;
}

ScorersFile ScorersFile::parse(const QStringList& lines, const QString& path)
{
    const QList<int> goals = scorersFileGoals(lineViews(lines), path);
    ScorersFile f;
    f.records.reserve(goals.size());
    // Record i starts at index 3 * i, so record 2 has its player at 6, its team at 7 and its goals
    // at 8. This holds because scorersFileGoals used up three lines for each goal count.
    for (qsizetype i = 0; i < goals.size(); ++i)
        f.records.append({lines[3 * i], lines[3 * i + 1], goals[i]});
    return f;
}

ScorersFile ScorersFile::read(const QString& path)
{
    return parse(UnicodeTextFile::readLines(path), path);
}

QStringList ScorersFile::lines() const
{
    QStringList out;
    for (const ScorerRecord& r : records) {
        out << r.player << r.team;
        appendNumber(out, r.goals);
    }
    return out;
}

void ScorersFile::write(const QString& path) const
{
    UnicodeTextFile::writeLines(path, lines());
}

// --- results ---

QStringList ResultBlock::lines() const
{
    // The same order in which ResultsFile::parse fills a block.
    return {match, score, venue, attendance, winner};
}

ResultsFile ResultsFile::parse(const QStringList& lines, const QString& path)
{
    LineReader in(lines, path);
    ResultsFile f;
    while (!in.atEnd()) {
        // The separator stands between blocks and not before the first, so two results take 5 + 1
        // + 5 = 11 lines.
        if (!f.blocks.isEmpty()) {
            const int line = in.lineNumber();
            if (!in.next("the empty line between two results").isEmpty())
                in.fail(line, QStringLiteral("an empty line between two results was expected"));
        }
        // The five lines are kept as text; the score and attendance are not read as numbers here.
        ResultBlock b;
        b.match = in.next("a match line");
        b.score = in.next("a score line");
        b.venue = in.next("a venue line");
        b.attendance = in.next("an attendance line");
        b.winner = in.next("a winner line");
        f.blocks.append(b);
    }
    return f;
}

ResultsFile ResultsFile::read(const QString& path)
{
    return parse(UnicodeTextFile::readLines(path), path);
}

QStringList ResultsFile::lines() const
{
    QStringList out;
    for (const ResultBlock& b : blocks) {
        // Empty output means that this is the first block, since a block adds five lines. No
        // separator follows the last block.
        if (!out.isEmpty())
            out << QString();
        out << b.lines();
    }
    return out;
}

void ResultsFile::write(const QString& path) const
{
    UnicodeTextFile::writeLines(path, lines());
}

} // namespace tarnwick
