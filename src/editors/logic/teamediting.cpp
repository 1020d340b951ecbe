/*
 * Holds the team list, the loaded team and its players, and writes changes through to the team
 * files. load, addTeam and deleteTeam hand over to chooseTeam, which either loads the file and
 * empties m_noTeam or stores there why the team cannot be edited. Adding, deleting and moving
 * players first ask refusedWithoutTeam, which shows that stored reason, then build a changed copy
 * of the players for rewriteTeamFile. The copy replaces the list shown only once the file is
 * written. deleteTeam does not look at m_noTeam, so a missing or unreadable file does not block
 * deletion.
 */
#include "editors/logic/teamediting.h"

#include "data/unicodetextfile.h"
#include "editors/logic/entryrules.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/namepath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {

const QString kNoTeamYet = QStringLiteral("There is no team to change. Please add a team first.");
const QString kTeamDetails = QStringLiteral("Please enter all the Team Details properly.");

std::optional<QString> nameProblemRefusal(const QString& name, const QString& problem)
{
    return when(!problem.isEmpty(), nameRefusal(QStringLiteral("team name"), name, problem));
}

// A listed team whose name no path can be made of.
QString unusableNameRefusal(const QString& name)
{
    const QString problem = nameProblem(name);
    return nameRefusal(QStringLiteral("team name"), name,
                       problem.isEmpty() ? QStringLiteral("it names no file of the Teams folder")
                                         : problem);
}

} // namespace

// m_noTeam starts with a reason, so player operations are refused until chooseTeam has loaded a
// team; with an empty team list that reason stays in place.
TeamEditing::TeamEditing(QString programFolder, Dialogs& dialogs)
    : m_programFolder(std::move(programFolder)), m_dialogs(dialogs), m_noTeam(kNoTeamYet)
{
}

const QStringList& TeamEditing::fieldPositions()
{
    static const QStringList items{"FD", "MF", "DF", "GK"};
    return items;
}

const QStringList& TeamEditing::sides()
{
    static const QStringList items{"L", "R", "C"};
    return items;
}

QString TeamEditing::positionCode(const QString& fieldPosition, const QString& side)
{
    if (fieldPosition == QLatin1String("GK"))
        return fieldPosition;
    return fieldPosition + side;
}

void TeamEditing::load()
{
    m_teams = readTeamList(m_programFolder);
    if (!m_teams.isEmpty())
        chooseTeam(0);
}

void TeamEditing::chooseTeam(int index)
{
    if (index < 0 || index >= m_teams.size())
        return;
    // The selection moves before the file is looked at, so deleteTeam acts on the entry picked in
    // the box even when its file cannot be loaded.
    m_currentTeam = index;
    const QString& name = m_teams[index];
    const std::optional<QString> path = teamFilePath(m_programFolder, name);
    // A vanished file loads nothing: the lists keep what they showed, but they are no longer the
    // selected team's, so nothing may be written from them.
    if (!path) {
        // Only stored, not shown: the message appears when a player operation is tried, whereas an
        // unreadable file below is reported at once.
        m_noTeam = unusableNameRefusal(name);
        return;
    }
    if (!UnicodeTextFile::exists(*path)) {
        m_noTeam = FileError(*path, 0, QStringLiteral("it does not exist")).message();
        return;
    }
    m_shown = true;
    // Emptied before the read, so a file that fails to load shows no players instead of those of
    // the team before.
    m_players.clear();
    m_currentPlayer = -1;
    try {
        const TeamFile team = TeamFile::read(*path);
        m_teamSkill = team.teamSkill;
        m_players = team.players;
    } catch (const FileError& e) {
        m_teamSkill.clear();
        m_noTeam = e.message();
        m_dialogs.message(m_noTeam, MessageStyle::Exclamation);
        return;
    }
    // This opens the player operations; it has to come after the read, since an exception must
    // leave m_noTeam filled.
    m_noTeam.clear();
    if (!m_players.isEmpty())
        m_currentPlayer = 0;
}

void TeamEditing::choosePlayer(int index)
{
    if (index >= 0 && index < m_players.size())
        m_currentPlayer = index;
}

bool TeamEditing::addTeam(const QString& name, const QString& skill)
{
    if (refused(m_dialogs, when(name.isEmpty() || skill.isEmpty() || !standsAsTeamFileName(name),
                                kTeamDetails)) ||
        refused(m_dialogs, lineProblem(name, QStringLiteral("The team name"))) ||
        refused(m_dialogs, nameProblemRefusal(name, blankNameProblem(name))))
        return false;
    // The first check below refuses an empty path, and the short-circuit || keeps the later *path
    // from being reached then.
    const std::optional<QString> path = teamFilePath(m_programFolder, name);
    // A file the list does not show (another letter case on a case-blind disk, a folder, a file
    // the listing leaves out) is stored data all the same: never write over it.
    if (refused(m_dialogs, when(!path, kTeamDetails)) ||
        refused(m_dialogs, numberProblem(skill, skillRule())) ||
        refused(m_dialogs, takenProblem(name, m_teams.contains(name) || QFileInfo::exists(*path)),
                MessageStyle::Information))
        return false;
    if (!confirmed(m_dialogs, QStringLiteral("Are you sure you want to add ") + name + u'?'))
        return false;
    try {
        QDir().mkpath(teamsFolder(m_programFolder));
        TeamFile{skill, {}}.write(*path);
    } catch (const FileError& e) {
        m_dialogs.message(e.message(), MessageStyle::Exclamation);
        return false;
    }
    m_teams.append(name);
    // The new team is the last entry, and choosing it reads back the file just written, so what is
    // shown comes from disk.
    chooseTeam(static_cast<int>(m_teams.size()) - 1);
    return true;
}

bool TeamEditing::deleteTeam()
{
    if (refused(m_dialogs,
                when(m_teams.size() <= 2, QStringLiteral("You can't delete any more team."))) ||
        m_currentTeam < 0)
        return false;
    const QString name = m_teams[m_currentTeam];
    // A file named outside the program may hold what no path can be made of; dropping only its
    // entry would bring the team back at the next load.
    const std::optional<QString> path = teamFilePath(m_programFolder, name);
    if (refused(m_dialogs, when(!path, unusableNameRefusal(name))) ||
        !confirmed(m_dialogs, QStringLiteral("Are you sure you want to delete ") + name + u'?'))
        return false;
    try {
        // The file goes first: if that fails, the list keeps its entry. A file already missing
        // raises no error, so its entry can still be dropped.
        UnicodeTextFile::remove(*path);
    } catch (const FileError& e) {
        m_dialogs.message(e.message(), MessageStyle::Exclamation);
        return false;
    }
    try {
        removeSettingsFile(m_programFolder);
    } catch (const FileError& e) {
        // The team is gone already; the list must follow it.
        m_dialogs.message(e.message(), MessageStyle::Exclamation);
    }
    m_teams.removeAt(m_currentTeam);
    // After the removal the old index would point at the following team or past the end. More than
    // two teams existed, so entry 0 is there to load.
    m_currentTeam = -1;
    chooseTeam(0);
    return true;
}

bool TeamEditing::refusedWithoutTeam()
{
    return refused(m_dialogs, when(!m_noTeam.isEmpty(), m_noTeam));
}

bool TeamEditing::rewriteTeamFile(const QList<PlayerRecord>& players, int selected)
{
    try {
        // The index is used unchecked: callers first pass refusedWithoutTeam, which needs an empty
        // m_noTeam, and chooseTeam empties it only after loading the selected team.
        const std::optional<QString> path = teamFilePath(m_programFolder, m_teams[m_currentTeam]);
        TeamFile{m_teamSkill, players}.write(path.value_or(QString()));
    } catch (const FileError& e) {
        m_dialogs.message(e.message(), MessageStyle::Exclamation);
        return false;
    }
    m_players = players;
    m_currentPlayer = selected;
    return true;
}

bool TeamEditing::addPlayer(const QString& name, const QString& skill, const QString& fieldPosition,
                            const QString& side)
{
    if (refusedWithoutTeam())
        return false;
    const auto named = [&name](const PlayerRecord& p) { return p.name == name; };
    if (refused(m_dialogs, when(name.isEmpty() || skill.isEmpty(),
                                QStringLiteral("Please enter all the Player Details properly."))) ||
        refused(m_dialogs, lineProblem(name, QStringLiteral("The player name"))) ||
        refused(m_dialogs, numberProblem(skill, skillRule())) ||
        refused(m_dialogs,
                takenProblem(name, std::any_of(m_players.cbegin(), m_players.cend(), named)),
                MessageStyle::Information))
        return false;
    if (!confirmed(m_dialogs, QStringLiteral("Are you sure you want to add ") + name + u'?'))
        return false;
    QList<PlayerRecord> players = m_players;
    players.append({name, skill, positionCode(fieldPosition, side)});
    return rewriteTeamFile(players, static_cast<int>(players.size()) - 1);
}

bool TeamEditing::deletePlayer()
{
    if (refusedWithoutTeam())
        return false;
    // Exactly eleven cannot lose a player; twelve can go down to eleven, ten to none.
    if (refused(m_dialogs, when(m_players.isEmpty() || m_players.size() == 11,
                                QStringLiteral("You can't delete any more players."))) ||
        m_currentPlayer < 0)
        return false;
    const QString& name = m_players[m_currentPlayer].name;
    if (!confirmed(m_dialogs, QStringLiteral("Are you sure you want to delete ") + name + u'?'))
        return false;
    QList<PlayerRecord> players = m_players;
    players.removeAt(m_currentPlayer);
    // With the last player gone there is nothing to select, hence -1; otherwise the selection
    // returns to the first player.
    return rewriteTeamFile(players, players.isEmpty() ? -1 : 0);
}

bool TeamEditing::movePlayer(int direction)
{
    if (refusedWithoutTeam())
        return false;
    if (m_players.isEmpty() || m_currentPlayer < 0)
        return false;
    QList<PlayerRecord> players = m_players;
    const int i = m_currentPlayer;
    // With three players and index 2 selected, +1 gives j = 3, which is out of range, so nothing
    // swaps and 2 stays selected; -1 gives j = 1, so the two change places and the selection
    // follows to 1. A neighbour with an empty name also blocks the swap.
    const int j = i + direction;
    int selected = i;
    if (j >= 0 && j < players.size() && !players[j].name.isEmpty()) {
        players.swapItemsAt(i, j);
        selected = j;
    }
    return rewriteTeamFile(players, selected);
}

} // namespace tarnwick
