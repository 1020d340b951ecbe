#include "competitions/logic/championshippanel.h"

#include <algorithm>

namespace tarnwick {

namespace {

bool sortsBefore(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QString entryAt(const QStringList& list, int row)
{
    return row >= 0 && row < list.size() ? list[row] : QString();
}

// A choice follows its entry when a row is inserted before it...
void shiftForInsert(int& current, qsizetype at)
{
    if (current >= at)
        ++current;
}

// ...and is lost when its own row goes.
void shiftForRemove(int& current, qsizetype at)
{
    if (current == at)
        current = -1;
    else if (current > at)
        --current;
}

} // namespace

qsizetype insertSorted(QStringList& list, const QString& entry)
{
    const auto at = std::upper_bound(list.begin(), list.end(), entry, sortsBefore);
    const qsizetype row = at - list.begin();
    list.insert(row, entry);
    return row;
}

QString ChampionshipPanel::homeText() const
{
    return entryAt(teams, homeCurrent);
}

QString ChampionshipPanel::awayText() const
{
    return entryAt(teams, awayCurrent);
}

QString ChampionshipPanel::chosenFileText() const
{
    return entryAt(files, chosenFile);
}

void ChampionshipPanel::moveIntoChampionship()
{
    if (poolCurrent < 0 || poolCurrent >= pool.size())
        return;
    const qsizetype row = insertSorted(teams, pool[poolCurrent]);
    shiftForInsert(teamsCurrent, row);
    if (type == ChampionshipType::League) {
        shiftForInsert(homeCurrent, row);
        shiftForInsert(awayCurrent, row);
    }
    pool.removeAt(poolCurrent);
    ++teamCounter;
    poolCurrent = pool.isEmpty() ? -1 : 0;
}

void ChampionshipPanel::moveToPool()
{
    if (teamsCurrent < 0 || teamsCurrent >= teams.size())
        return;
    const qsizetype row = insertSorted(pool, teams[teamsCurrent]);
    shiftForInsert(poolCurrent, row);
    if (type == ChampionshipType::League) {
        shiftForRemove(homeCurrent, teamsCurrent);
        shiftForRemove(awayCurrent, teamsCurrent);
    }
    teams.removeAt(teamsCurrent);
    --teamCounter;
    teamsCurrent = teams.isEmpty() ? -1 : 0;
}

bool isKnockOutSize(int teams)
{
    return teams == 2 || teams == 4 || teams == 8 || teams == 16;
}

void ChampionshipPanel::doubleSize()
{
    if (knockOutSize < 16)
        knockOutSize *= 2;
}

void ChampionshipPanel::halveSize()
{
    if (knockOutSize > 2)
        knockOutSize /= 2;
}

} // namespace tarnwick
