#pragma once

#include "competitions/data/competitionfiles.h"

#include <QList>
#include <QRect>
#include <QString>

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

// Places the first T-1 records by the layout, every text as stored; a later record's text
// stays where two fill one slot. Throws FileError naming the file when a drawable size has
// fewer than T-1 records.
BracketChart bracketChart(const KnockOutFile& file, const QString& path);

// Reads the tournament from the Tournies folder, whatever is being played; a missing file
// gives the empty chart. Throws FileError for a malformed file.
BracketChart readBracketChart(const QString& programFolder, const QString& competitionName);

} // namespace tarnwick
