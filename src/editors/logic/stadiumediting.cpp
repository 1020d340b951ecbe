/*
 * Keeps the stadiums shown and the stadium file in step. load fills the home-team entries and the
 * stadiums, and stores the reason when an existing file cannot be read; adding and removing refuse
 * to go on while that reason is set. Both change a copy of the list and hand it to
 * rewriteStadiumList, which writes the file first and takes the copy over only once the write
 * succeeded. A failed write therefore leaves the list, count and selection as they were.
 */
#include "editors/logic/stadiumediting.h"

#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "editors/logic/entryrules.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/namepath.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {

std::optional<QString> stadiumNameRefusal(const QString& name)
{
    const QString problem = blankNameProblem(name);
    return when(!problem.isEmpty(), nameRefusal(QStringLiteral("stadium name"), name, problem));
}

} // namespace

StadiumEditing::StadiumEditing(QString programFolder, Dialogs& dialogs)
    : m_programFolder(std::move(programFolder)), m_dialogs(dialogs)
{
}

void StadiumEditing::load()
{
    // "Neutral" must stay at index 0: addStadium falls back to that entry when the chosen index is
    // out of range.
    m_homeTeams = QStringList{QStringLiteral("Neutral")} + readTeamList(m_programFolder);
    // A missing file is not a failure: it leaves m_unreadable unset, so addStadium is not blocked.
    const QString path = StadiumList::path(m_programFolder);
    if (!UnicodeTextFile::exists(path))
        return;
    try {
        // The count is shown as the file writes it; the records come from the one reader.
        const QString countLine = UnicodeTextFile::readLines(path).value(0);
        m_stadiums = StadiumList::read(path).stadiums;
        m_countText = countLine;
    } catch (const FileError& e) {
        m_stadiums.clear();
        m_unreadable = e.message();
        m_dialogs.message(m_unreadable, MessageStyle::Exclamation);
        return;
    }
    if (!m_stadiums.isEmpty())
        m_current = 0;
}

void StadiumEditing::chooseStadium(int index)
{
    if (index >= 0 && index < m_stadiums.size())
        m_current = index;
}

bool StadiumEditing::refusedUnreadable()
{
    return refused(m_dialogs, when(!m_unreadable.isEmpty(), m_unreadable));
}

bool StadiumEditing::rewriteStadiumList(const QList<StadiumRecord>& stadiums, int selected)
{
    try {
        StadiumList{stadiums}.write(StadiumList::path(m_programFolder));
    } catch (const FileError& e) {
        m_dialogs.message(e.message(), MessageStyle::Exclamation);
        return false;
    }
    m_stadiums = stadiums;
    m_countText = QString::number(m_stadiums.size());
    m_current = selected;
    return true;
}

bool StadiumEditing::addStadium(const QString& name, const QString& city, int homeIndex,
                                const QString& capacity)
{
    if (refusedUnreadable())
        return false;
    const QString home = m_homeTeams.value(homeIndex, m_homeTeams.value(0));
    const auto named = [&name](const StadiumRecord& s) { return s.name == name; };
    // The || chain stops at the first check that shows a message, so at most one refusal appears
    // and the question comes only after the checks have passed.
    if (refused(m_dialogs,
                when(name.isEmpty() || city.isEmpty() || capacity.isEmpty(),
                     QStringLiteral("Please enter all the Stadium Details properly."))) ||
        refused(m_dialogs, lineProblem(name, QStringLiteral("The stadium name"))) ||
        refused(m_dialogs, stadiumNameRefusal(name)) ||
        refused(m_dialogs, lineProblem(city, QStringLiteral("The city or country"))) ||
        refused(m_dialogs, lineProblem(home, QStringLiteral("The home team"))) ||
        refused(m_dialogs, numberProblem(capacity, capacityRule())) ||
        refused(m_dialogs,
                takenProblem(name, std::any_of(m_stadiums.cbegin(), m_stadiums.cend(), named)),
                MessageStyle::Information) ||
        !confirmed(m_dialogs, QStringLiteral("Are you sure you want to add this stadium?")))
        return false;
    QList<StadiumRecord> stadiums = m_stadiums;
    stadiums.append({home, name, city, capacity});
    return rewriteStadiumList(stadiums, static_cast<int>(stadiums.size()) - 1);
}

bool StadiumEditing::removeStadium()
{
    if (refusedUnreadable())
        return false;
    // The m_current test must come before the question, which indexes m_stadiums with it; with
    // nothing selected the call ends without a message.
    if (refused(m_dialogs, when(m_stadiums.size() <= 1,
                                QStringLiteral("You can't delete any more stadium."))) ||
        m_current < 0 ||
        !confirmed(m_dialogs, QStringLiteral("Are you sure you want to remove ") +
                                  m_stadiums[m_current].name + u'?'))
        return false;
    QList<StadiumRecord> stadiums = m_stadiums;
    stadiums.removeAt(m_current);
    // At least two stadiums existed before the removal, so index 0 is valid in the shortened list.
    if (!rewriteStadiumList(stadiums, 0))
        return false;
    // The stadium file is already rewritten here, so a failure to delete settings.cfg is only
    // reported and the removal still counts as done.
    try {
        removeSettingsFile(m_programFolder);
    } catch (const FileError& e) {
        m_dialogs.message(e.message(), MessageStyle::Exclamation);
    }
    return true;
}

} // namespace tarnwick
