#pragma once

#include "competitions/data/competitionfiles.h"

#include <QList>
#include <QString>

namespace tarnwick {

// A fixture count is written as a 16-bit number in the championship files.
inline constexpr int kFixtureCountMax = kFileNumberMax;

// One fixture: the home team (team A of a knock-out) and the away team (team B); either may be a
// winner placeholder.
struct FixtureRow {
    QString home;
    QString away;

    bool operator==(const FixtureRow&) const = default;
};

// The fixtures of one editor panel. Row r is match number r + 1. Rows are never cleared: rows
// from FixtureCount up keep whatever was last written there.
struct FixtureTable {
    QList<FixtureRow> rows;
    int FixtureCount = 0;           // rows filled by the generators and Add Fixture
    bool ManualFixtureFlag = false; // a fixture was added by hand since the last reset

    // Writes row r, growing the table when r lies beyond it.
    void write(int r, const FixtureRow& row);
    // Writes row FixtureCount and counts it.
    void append(const FixtureRow& row);

    bool operator==(const FixtureTable&) const = default;
};

// "Match " & (r + 1) & ": " & home & " v " & away
QString FixtureLine(int r, const FixtureRow& row);

} // namespace tarnwick
