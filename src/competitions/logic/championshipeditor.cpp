/*
 * Carries out the actions of the championship editor on two panels, one for leagues and one for
 * knock-outs, and on the files behind them. formLoad() has to run first, because load() builds a
 * panel's pool from the team list it stores. Fixtures reach a panel from a file, from a generator
 * or by hand, and stand both as rows of the fixture table and as display lines; save() counts the
 * lines and takes the rows of the same index. Saving over a championship or deleting one also
 * removes the files that play keeps beside it.
 */
#include "competitions/logic/championshipeditor.h"

#include "competitions/data/competitionfiles.h"
#include "competitions/data/resultcommit.h"
#include "competitions/logic/fixturegenerators.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/folderlisting.h"
#include "platform/namepath.h"

#include <QDir>

#include <utility>

namespace tarnwick {

namespace {

CompetitionMode modeOf(ChampionshipType type)
{
    return type == ChampionshipType::League ? CompetitionMode::League : CompetitionMode::KnockOut;
}

QString extensionOf(ChampionshipType type)
{
    return type == ChampionshipType::League ? CompetitionExtension::League
                                            : CompetitionExtension::KnockOut;
}

// Play's files beside a championship, in the order they are deleted when it is saved over.
QStringList companionsOnOverwrite(ChampionshipType type)
{
    if (type == ChampionshipType::League)
        return {CompetitionExtension::Standings, CompetitionExtension::Scorers,
                CompetitionExtension::Results};
    return {CompetitionExtension::Results, CompetitionExtension::Scorers};
}

// ...and in the order they go, after the championship file, when it is deleted.
QStringList companionsOnDelete(ChampionshipType type)
{
    if (type == ChampionshipType::League)
        return {CompetitionExtension::Standings, CompetitionExtension::Scorers,
                CompetitionExtension::Results};
    return {CompetitionExtension::Scorers, CompetitionExtension::Results};
}

QString championshipNameRefusal(const QString& name, const QString& problem)
{
    return nameRefusal(QStringLiteral("championship name"), name, problem);
}

// The name a championship file holds inside it, which play names the companion files after; empty
// when the file cannot be read.
QString insideName(ChampionshipType type, const QString& path)
{
    // A league file holds its name on the first line, a knock-out file on the second, after the
    // match count. value() gives an empty string when the file is too short.
    try {
        const QStringList lines = UnicodeTextFile::readLines(path);
        return lines.value(type == ChampionshipType::League ? 0 : 1);
    } catch (const FileError&) {
        return {};
    }
}

// Inserting one by one gives the order that insertSorted() itself relies on: it searches by
// halving, so a list in file order would make later moves between the lists land in wrong places.
// Names that occur twice are kept twice.
QStringList sortedNames(const QStringList& names)
{
    QStringList sorted;
    for (const QString& n : names)
        insertSorted(sorted, n);
    return sorted;
}

// What a load puts into a panel from any championship file; the file is read whole before, so
// a malformed file changes nothing.
void takeChampionship(ChampionshipPanel& p, const QStringList& teamList, const QString& name,
                      const QStringList& teams, const QList<FixtureRecord>& fixtures)
{
    p.name = name;
    p.teams = sortedNames(teams);
    // The choices are row numbers into the old lists and would point at other teams after the
    // change, so they go back to none.
    p.teamsCurrent = -1;
    p.pool.clear();
    // The pool is the team list without the teams taken: a list of A, B, C, D and a file with B
    // and D leave A and C. The comparison is exact, including case. A team of the file that is not
    // in the list still joins the championship.
    for (const QString& t : teamList)
        if (!p.teams.contains(t))
            p.pool << t;
    p.poolCurrent = -1;
    p.homeCurrent = -1;
    p.awayCurrent = -1;
    p.fixtureLines.clear();
    for (int r = 0; r < fixtures.size(); ++r) {
        const FixtureRow row{fixtures[r].home, fixtures[r].away};
        p.fixtures.write(r, row);
        p.fixtureLines << FixtureLine(r, row);
    }
    p.matchCounter = static_cast<int>(fixtures.size());
}

} // namespace

// The dialogs and the random source are held by reference and must outlive the editor.
ChampionshipEditor::ChampionshipEditor(QString programFolder, Dialogs& dialogs, Random& random)
    : m_programFolder(std::move(programFolder)), m_dialogs(dialogs), m_random(random)
{
}

QString ChampionshipEditor::folder(ChampionshipType type) const
{
    return competitionFolder(m_programFolder, modeOf(type));
}

std::optional<QString> ChampionshipEditor::championshipPath(ChampionshipType type,
                                                            const QString& name) const
{
    // There are two ways to get no path: the typed name is refused here, or competitionFilePath()
    // finds none for it. save() tells them apart to word its refusal.
    if (!typedFileNameProblem(name).isEmpty())
        return std::nullopt;
    return competitionFilePath(m_programFolder, modeOf(type), name, extensionOf(type));
}

void ChampionshipEditor::inform(const QString& text) const
{
    m_dialogs.message(text, MessageStyle::Information);
}

bool ChampionshipEditor::confirm(const QString& text) const
{
    return m_dialogs.message(text, MessageStyle::YesNo) == Answer::Yes;
}

void ChampionshipEditor::formLoad()
{
    // Kept for later loads, so a team added to the folder afterwards appears in the pools only
    // after another formLoad().
    m_teamList = readTeamList(m_programFolder);
    for (ChampionshipPanel& p : m_panels) {
        // Before a save can reset a championship whose last result is still being stored.
        try {
            completeInterruptedResults(m_programFolder, modeOf(p.type));
        } catch (const FileError& e) {
            // A failure here is reported and the loop goes on, so the panel still gets its pool
            // and file list.
            m_dialogs.message(e.message(), MessageStyle::Exclamation);
        }
        p.pool = m_teamList;
        p.poolCurrent = p.pool.isEmpty() ? -1 : 0;
        p.files = listFolder(folder(p.type), QStringLiteral("*") + extensionOf(p.type));
        p.chosenFile = -1;
        p.fixtures.ManualFixtureFlag = false;
    }
}

// Rebuilds the display lines from the first count rows of the table, which must exist, and sets
// the match counter to match.
void ChampionshipEditor::showFixtures(ChampionshipPanel& p, int count)
{
    p.fixtureLines.clear();
    for (int r = 0; r < count; ++r)
        p.fixtureLines << FixtureLine(r, p.fixtures.rows[r]);
    p.matchCounter = static_cast<int>(p.fixtureLines.size());
}

void ChampionshipEditor::load(ChampionshipType type)
{
    ChampionshipPanel& p = panel(type);
    const std::optional<QString> path = nameToPath(folder(type), p.chosenFileText());
    if (!path || !UnicodeTextFile::exists(*path)) {
        // With the flag off, the next addFixture() starts a new list instead of adding to the one
        // shown.
        if (type == ChampionshipType::League)
            p.fixtures.ManualFixtureFlag = false;
        return;
    }
    try {
        // Has to come before the read: a result whose storing was cut short may still change this
        // file, and the panel would otherwise show the state before it.
        completeInterruptedResults(m_programFolder, modeOf(type));
        if (type == ChampionshipType::League)
            loadLeague(p, *path);
        else
            loadKnockOut(p, *path);
    } catch (const FileError& e) {
        m_dialogs.message(e.message(), MessageStyle::Exclamation);
    }
}

void ChampionshipEditor::loadLeague(ChampionshipPanel& p, const QString& path)
{
    const LeagueFile file = LeagueFile::read(path);
    takeChampionship(p, m_teamList, file.name, file.teams, file.fixtures);
    p.teamCounter = static_cast<int>(file.teams.size());
    // Fixtures from a file are not extended by hand: the first addFixture() after a load clears
    // them and begins at row 0.
    p.fixtures.ManualFixtureFlag = false;
}

void ChampionshipEditor::loadKnockOut(ChampionshipPanel& p, const QString& path)
{
    const KnockOutFile file = KnockOutFile::read(path);
    takeChampionship(p, m_teamList, file.name, file.teams, file.fixtures);
    // Both numbers come from the file's size, so they agree after a load even for a size such as
    // 6. That is why autoFixtures() checks the size itself as well as the team count.
    p.knockOutSize = file.size;
    p.teamCounter = file.size;
}

void ChampionshipEditor::autoFixtures(ChampionshipType type)
{
    ChampionshipPanel& p = panel(type);
    if (type == ChampionshipType::KnockOut && p.teamCounter != p.knockOutSize) {
        inform(QStringLiteral("Total teams selected doesn't match the number of teams"));
        return;
    }
    if (p.teams.size() < 2) {
        inform(QStringLiteral("There must be at least two teams in the competition"));
        return;
    }
    // A size loaded from a file may be any number; only these halve round by round to a final.
    if (type == ChampionshipType::KnockOut && !isKnockOutSize(p.knockOutSize)) {
        inform(
            QStringLiteral("A knock out is for 2, 4, 8 or 16 teams, not %1").arg(p.knockOutSize));
        return;
    }
    // Like the checks above, this comes before anything is cleared, so a refused league keeps the
    // fixtures it had.
    if (type == ChampionshipType::League && leagueFixtureRows(p.teams.size()) > kFixtureCountMax) {
        inform(QStringLiteral("A league of %1 teams would have %2 matches; a championship "
                              "holds at most %3")
                   .arg(p.teams.size())
                   .arg(leagueFixtureRows(p.teams.size()))
                   .arg(kFixtureCountMax));
        return;
    }
    p.fixtures.ManualFixtureFlag = false;
    p.fixtureLines.clear();
    // The old count must not survive into the new set: the count standing after the generator has
    // run decides how many rows showFixtures() displays.
    p.fixtures.FixtureCount = 0;
    if (type == ChampionshipType::League)
        LeagueFixture(p.fixtures, p.teams, m_random);
    else
        KnockOutFixture(p.fixtures, p.teams, p.teamCounter, m_random);
    showFixtures(p, p.fixtures.FixtureCount);
}

void ChampionshipEditor::addFixture()
{
    ChampionshipPanel& p = panel(ChampionshipType::League);
    if (p.teams.size() < 2) {
        inform(QStringLiteral("There must be atleast two teams in the competition"));
        return;
    }
    const QString home = p.homeText();
    const QString away = p.awayText();
    // A text is empty when no row is chosen or the chosen row lies outside the team list.
    if (away.isEmpty() || home.isEmpty()) {
        inform(QStringLiteral("Select both the home and away teams properly"));
        return;
    }
    if (home == away) {
        inform(home + QStringLiteral(" can't play againt itself"));
        return;
    }
    FixtureTable& table = p.fixtures;
    // The limit matters only while a list made by hand is growing. Without the flag the list
    // restarts at zero below, so a full generated or loaded set does not block the first fixture.
    if (table.ManualFixtureFlag && table.FixtureCount >= kFixtureCountMax) {
        inform(QStringLiteral("A championship holds at most %1 matches").arg(kFixtureCountMax));
        return;
    }
    if (!table.ManualFixtureFlag) {
        table.ManualFixtureFlag = true;
        p.fixtureLines.clear();
        table.FixtureCount = 0;
    }
    // The count serves as the index of the next free row and is raised only after the line is
    // built, so row and line agree: the first fixture takes row 0 and leaves the count at 1.
    table.write(table.FixtureCount, {home, away});
    p.fixtureLines << FixtureLine(table.FixtureCount, table.rows[table.FixtureCount]);
    ++table.FixtureCount;
    p.matchCounter = static_cast<int>(p.fixtureLines.size());
}

void ChampionshipEditor::save(ChampionshipType type)
{
    ChampionshipPanel& p = panel(type);
    if (p.teams.size() < 2) {
        inform(QStringLiteral("Please select the championship teams properly"));
        return;
    }
    if (p.fixtureLines.isEmpty()) {
        inform(QStringLiteral("Please add the championship fixtures properly"));
        return;
    }
    if (p.name.isEmpty()) {
        inform(QStringLiteral("Please enter a name for the championship"));
        return;
    }
    const std::optional<QString> path = championshipPath(type, p.name);
    if (!path) {
        // An empty problem means the name passed the typing rules but still led to no path, so a
        // general reason is given instead.
        const QString problem = typedFileNameProblem(p.name);
        inform(championshipNameRefusal(
            p.name,
            problem.isEmpty() ? QStringLiteral("it names no file of its folder") : problem));
        return;
    }
    // Only a new name: saving over a stored championship keeps the name it has.
    if (const QString blanks = blankNameProblem(p.name);
        !blanks.isEmpty() && !UnicodeTextFile::exists(*path)) {
        inform(championshipNameRefusal(p.name, blanks));
        return;
    }
    // Its readers take exactly KnockOutSize names, so any other number could not be read back.
    if (type == ChampionshipType::KnockOut && p.teams.size() != p.knockOutSize) {
        inform(QStringLiteral("Total teams selected doesn't match the number of teams"));
        return;
    }
    if (p.teams.size() > kFileNumberMax) {
        inform(QStringLiteral("A championship holds at most %1 teams").arg(kFileNumberMax));
        return;
    }
    // Taken before the write, since afterwards the file exists either way. It chooses the question
    // and, later, whether old companion files go or a new entry is listed.
    const bool overwrite = UnicodeTextFile::exists(*path);
    if (!confirm(overwrite ? QStringLiteral("Do you want to overwrite ") + p.name + u'?'
                           : QStringLiteral("Are you sure you want to add ") + p.name + u'?'))
        return;

    // The lines give the number of matches, not the table: addFixture() restarts a set by
    // resetting the count and does not itself clear the rows.
    const int matches = static_cast<int>(p.fixtureLines.size());
    QList<FixtureRecord> records;
    records.reserve(matches);
    for (int r = 0; r < matches; ++r) {
        const FixtureRow row = p.fixtures.rows.value(r);
        // Every match is written as not played, so saving over a championship also resets its
        // progress. A knock-out match gets a placeholder numbered from 1, so row 0 is match 1; a
        // league match has no winner text.
        records.append({PlayStatus::NotPlayed, row.home, row.away,
                        type == ChampionshipType::KnockOut ? winnerPlaceholder(r + 1) : QString()});
    }
    try {
        // The folder may be missing in a fresh program folder.
        QDir().mkpath(folder(type));
        if (type == ChampionshipType::League)
            LeagueFile{p.name, p.teams, records}.write(*path);
        else
            KnockOutFile{p.name, p.knockOutSize, p.teams, records}.write(*path);
    } catch (const FileError& e) {
        // Returning here keeps the companion files when the championship could not be written.
        m_dialogs.message(e.message(), MessageStyle::Exclamation);
        return;
    }

    // Standings, scorers and results belong to the replaced fixtures, so they go once the new file
    // is stored. The list is left alone, and the panel already shows what was written.
    if (overwrite) {
        removeFiles(companionPaths(type, p.name, companionsOnOverwrite(type)));
        return;
    }
    p.files << p.name + extensionOf(type);
    // The new entry is last, so a third file gets index 2. It must be chosen before load(), which
    // finds its file through the chosen entry.
    p.chosenFile = static_cast<int>(p.files.size()) - 1;
    load(type);
}

// Keeps the order of the extensions, which is the order of deletion, and leaves out a name that
// gives no path.
QStringList ChampionshipEditor::companionPaths(ChampionshipType type, const QString& name,
                                               const QStringList& extensions) const
{
    QStringList paths;
    for (const QString& ext : extensions)
        if (const std::optional<QString> path =
                competitionFilePath(m_programFolder, modeOf(type), name, ext))
            paths << *path;
    return paths;
}

bool ChampionshipEditor::removeFiles(const QStringList& paths) const
{
    // Stops at the first file that cannot be removed; those before it in the list are already
    // gone. A file that does not exist is passed over and does not count as a failure.
    for (const QString& path : paths) {
        try {
            if (UnicodeTextFile::exists(path))
                UnicodeTextFile::remove(path);
        } catch (const FileError& e) {
            m_dialogs.message(e.message(), MessageStyle::Exclamation);
            return false;
        }
    }
    return true;
}

void ChampionshipEditor::deleteChampionship(ChampionshipType type)
{
    ChampionshipPanel& p = panel(type);
    const QString entry = p.chosenFileText();
    if (entry.isEmpty() || p.name.isEmpty()) {
        inform(QStringLiteral("Please load a championship to delete"));
        return;
    }
    // The last championship cannot be deleted, so an entry is always left to load afterwards.
    if (p.files.size() <= 1) {
        inform(QStringLiteral("You can't delete any more championship"));
        return;
    }
    if (!confirm(QStringLiteral("Are you sure you want to remove ") + entry + u'?'))
        return;

    // The files of the entry the question named, whatever the name box holds by now.
    const QString ext = extensionOf(type);
    // The extension is cut whatever its case, so "Cup.TRN" gives "Cup", the name its companion
    // files are looked up by.
    const QString base =
        entry.endsWith(ext, Qt::CaseInsensitive) ? entry.chopped(ext.size()) : entry;
    QStringList paths;
    const std::optional<QString> path = nameToPath(folder(type), entry);
    if (path)
        paths << *path;
    paths << companionPaths(type, base, companionsOnDelete(type));
    // Play names its files after the name inside the championship file. They go too, unless a
    // championship of that name is stored, whose files they are as well.
    const QString inside = path ? insideName(type, *path) : QString();
    const std::optional<QString> insidePath =
        competitionFilePath(m_programFolder, modeOf(type), inside, ext);
    // If Cup.trn holds the name "Old Cup", the companions of Old Cup go too, but not while Old
    // Cup.trn exists. Equal names are skipped because their files are in the list already.
    if (inside != base && insidePath && !UnicodeTextFile::exists(*insidePath))
        paths << companionPaths(type, inside, companionsOnDelete(type));
    // After a failure the entry stays listed and chosen, so the deletion can be tried again.
    if (!removeFiles(paths))
        return;

    p.files.removeAt(p.chosenFile);
    // Row numbers shift with the removal, so the choice moves to the first entry, and load() then
    // replaces the deleted championship still shown in the panel.
    p.chosenFile = p.files.isEmpty() ? -1 : 0;
    if (p.chosenFile == 0)
        load(type);
}

} // namespace tarnwick
