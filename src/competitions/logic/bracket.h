#pragma once

#include "competitions/data/competitionfiles.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tarnwick {

// The knock-out table: 31 slots in five columns, in layout units.
inline constexpr int kBracketSlots = 31;
inline constexpr int kBracketSlotWidth = 1575;
inline constexpr int kBracketSlotHeight = 255;

inline const QString kBracketHeading = QStringLiteral("Knock Out Table");

// Slot index 0..30 at its fixed place.
QRect bracketSlotRect(int slot);

// Where one match of the file goes: its two teams and its winner, the winner one column right.
struct BracketTriple {
    int teamA, teamB, winner;
    bool operator==(const BracketTriple&) const = default;
};

// The triples of records 1 .. T-1 for a tournament of T = 2, 4, 8 or 16 teams; empty for any
// other size.
QList<BracketTriple> BracketSlotLayout(int teams);

// What the chart shows: the heading and the text of each shown slot (slots 0 .. 2T-2).
struct BracketChart {
    QString heading = kBracketHeading;
    std::array<std::optional<QString>, kBracketSlots> texts;

    int shownCount() const;
};

// The chart from the lines of a .trn: line 2 gives the heading, line 3 the size T; after its T
// team names the first T-1 records are placed by the layout, every text as stored, a later
// record's text staying where two fill one slot. Line 1, the match count, plays no part. Throws
// FileError naming the file and line for a size that is not a number or a file that ends before
// the records of a drawable size.
BracketChart bracketChart(const QStringList& lines, const QString& path);

// Reads the tournament from the Tournies folder, whatever is being played; a missing file
// gives the empty chart. Throws FileError for a malformed file.
BracketChart readBracketChart(const QString& programFolder, const QString& competitionName);

} // namespace tarnwick
