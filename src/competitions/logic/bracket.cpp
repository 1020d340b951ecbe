/*
 * Turns the lines of a stored knock-out tournament into the texts and places of a 31-slot chart.
 * readBracketChart() finds and reads the file, bracketChart() parses it in file order, and
 * BracketSlotLayout() tells it which slots a match record fills. bracketSlotRect() stands apart
 * and gives a slot its place for drawing. Slots are numbered so that a tournament of T teams uses
 * just the first 2T-1, which lets the four sizes share one table of places.
 */
#include "competitions/logic/bracket.h"

#include "data/unicodetextfile.h"
#include "platform/fileerror.h"

#include <algorithm>

namespace tarnwick {

namespace {

// Columns lie 1680 apart, which leaves a gap of 105 beside a slot 1575 wide.
constexpr std::array<int, 5> kColumnLeft{240, 1920, 3600, 5280, 6960};

struct SlotPlace {
    int column; // 0-based
    int top;
};

// Slot index to its column and top, as the chart has always been laid out.
constexpr std::array<SlotPlace, kBracketSlots> kSlotPlaces{{
    {0, 600},  {0, 840},  {1, 720},  {0, 1200}, {0, 1440}, {1, 1320}, {2, 960},  {0, 1800},
    {0, 2040}, {1, 1920}, {0, 2400}, {0, 2640}, {1, 2520}, {2, 2160}, {3, 1560}, {0, 3000},
    {0, 3240}, {1, 3120}, {0, 3600}, {0, 3840}, {1, 3720}, {2, 3480}, {0, 4200}, {0, 4440},
    {1, 4320}, {0, 4800}, {0, 5040}, {1, 4920}, {2, 4680}, {3, 4080}, {4, 2760},
}};

} // namespace

QRect bracketSlotRect(int slot)
{
    // Must come before the table lookup, which has no range check of its own; a slot outside 0..30
    // gives a null rectangle. Slot 6 is column 2, top 960, so its left edge is 3600.
    if (slot < 0 || slot >= kBracketSlots)
        return {};
    const SlotPlace& p = kSlotPlaces[static_cast<std::size_t>(slot)];
    return {kColumnLeft[static_cast<std::size_t>(p.column)], p.top, kBracketSlotWidth,
            kBracketSlotHeight};
}

QList<BracketTriple> BracketSlotLayout(int teams)
{
    // Triples stand in record order, round by round. With 4 teams, records 1 and 2 put their
    // winners in slots 2 and 5, and record 3 takes those same slots as its teams, with its winner
    // in slot 6.
    switch (teams) {
    case 2:
        return {{0, 1, 2}};
    case 4:
        return {{0, 1, 2}, {3, 4, 5}, {2, 5, 6}};
    case 8:
        return {{0, 1, 2}, {3, 4, 5}, {7, 8, 9}, {10, 11, 12}, {2, 5, 6}, {9, 12, 13}, {6, 13, 14}};
    case 16:
        return {{0, 1, 2},    {3, 4, 5},    {7, 8, 9},    {10, 11, 12}, {15, 16, 17},
                {18, 19, 20}, {22, 23, 24}, {25, 26, 27}, {2, 5, 6},    {9, 12, 13},
                {17, 20, 21}, {24, 27, 28}, {6, 13, 14},  {21, 28, 29}, {14, 29, 30}};
    default:
        return {};
    }
}

int BracketChart::shownCount() const
{
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [](const auto& s) { return s.has_value(); }));
}

BracketChart bracketChart(const QStringList& lines, const QString& path)
{
    LineReader in(lines, path);
    BracketChart chart;
    in.next("the number of fixtures"); // not used: the size alone says what is drawn
    chart.heading = in.next("the competition name") + QStringLiteral(" Table");
    const int size = in.nextInt("the number of teams");
    const QList<BracketTriple> layout = BracketSlotLayout(size);
    if (layout.isEmpty())
        return chart;
    for (int i = 0; i < size; ++i)
        in.next("a team name");
    const int firstRecord = in.lineNumber();
    // A record takes four lines. Eight teams need 7 records, so 28 lines; with 27 left the message
    // says the file holds 6.
    if (in.remaining() < 4 * layout.size())
        in.fail(firstRecord, QStringLiteral("a tournament of %1 teams has %2 matches, but the "
                                            "file holds %3")
                                 .arg(size)
                                 .arg(layout.size())
                                 .arg(in.remaining() / 4));
    // A present but empty text marks a slot as shown. For 4 teams these are slots 0 to 6; the
    // others stay without a value and shownCount() skips them.
    for (int slot = 0; slot < 2 * size - 1; ++slot)
        chart.texts[static_cast<std::size_t>(slot)] = QString();
    for (const BracketTriple& t : layout) {
        in.next("a play status");
        chart.texts[static_cast<std::size_t>(t.teamA)] = in.next("team A");
        chart.texts[static_cast<std::size_t>(t.teamB)] = in.next("team B");
        chart.texts[static_cast<std::size_t>(t.winner)] = in.next("a winner line");
    }
    return chart;
}

BracketChart readBracketChart(const QString& programFolder, const QString& competitionName)
{
    const auto path = competitionFilePath(programFolder, CompetitionMode::KnockOut, competitionName,
                                          CompetitionExtension::KnockOut);
    if (!path || !UnicodeTextFile::exists(*path))
        return {};
    return bracketChart(UnicodeTextFile::readLines(*path), *path);
}

} // namespace tarnwick
