/*
 * Stores fixtures by row index, growing the list on demand, and formats them under match numbers
 * one above the row index.
 */
#include "competitions/logic/fixturetable.h"

namespace tarnwick {

void FixtureTable::write(int r, const FixtureRow& row)
{
    if (r >= rows.size())
        rows.resize(r + 1);
    rows[r] = row;
}

void FixtureTable::append(const FixtureRow& row)
{
    write(FixtureCount, row);
    ++FixtureCount;
}

QString FixtureLine(int r, const FixtureRow& row)
{
    return QStringLiteral("Match %1: %2 v %3").arg(r + 1).arg(row.home, row.away);
}

} // namespace tarnwick
