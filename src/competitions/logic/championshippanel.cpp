#include "competitions/logic/championshippanel.h"

#include <algorithm>
#include <array>

namespace tarnwick {

namespace {

constexpr std::array kKnockOutSizes{2, 4, 8, 16};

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
    return std::ranges::find(kKnockOutSizes, teams) != kKnockOutSizes.end();
}

// A size loaded from a file may lie between the steps or outside them: the arrows then go to the
// nearest step on their side, never to a doubled or halved size that cannot be played.
void ChampionshipPanel::doubleSize()
{
    const auto above = std::ranges::upper_bound(kKnockOutSizes, knockOutSize);
    knockOutSize = above == kKnockOutSizes.end() ? kKnockOutSizes.back() : *above;
}

void ChampionshipPanel::halveSize()
{
    const auto notBelow = std::ranges::lower_bound(kKnockOutSizes, knockOutSize);
    knockOutSize = notBelow == kKnockOutSizes.begin() ? kKnockOutSizes.front() : *(notBelow - 1);
}

} // namespace tarnwick
