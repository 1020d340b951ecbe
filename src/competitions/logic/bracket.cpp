#include "competitions/logic/bracket.h"

#include "platform/fileerror.h"
#include "shell/data/unicodetextfile.h"

#include <algorithm>

namespace tarnwick {

namespace {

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
    if (slot < 0 || slot >= kBracketSlots)
        return {};
    const SlotPlace& p = kSlotPlaces[static_cast<std::size_t>(slot)];
    return {kColumnLeft[static_cast<std::size_t>(p.column)], p.top, kBracketSlotWidth,
            kBracketSlotHeight};
}

QList<BracketTriple> BracketSlotLayout(int teams)
{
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

BracketChart bracketChart(const KnockOutFile& file, const QString& path)
{
    BracketChart chart;
    chart.heading = file.name + QStringLiteral(" Table");
    const QList<BracketTriple> layout = BracketSlotLayout(file.size);
    if (layout.isEmpty())
        return chart;
    if (file.fixtures.size() < layout.size())
        throw FileError(path, 1,
                        QStringLiteral("a tournament of %1 teams has %2 matches, but the file "
                                       "holds %3")
                            .arg(file.size)
                            .arg(layout.size())
                            .arg(file.fixtures.size()));
    for (int slot = 0; slot < 2 * file.size - 1; ++slot)
        chart.texts[static_cast<std::size_t>(slot)] = QString();
    for (qsizetype k = 0; k < layout.size(); ++k) {
        const BracketTriple& t = layout.at(k);
        const FixtureRecord& r = file.fixtures.at(k);
        chart.texts[static_cast<std::size_t>(t.teamA)] = r.home;
        chart.texts[static_cast<std::size_t>(t.teamB)] = r.away;
        chart.texts[static_cast<std::size_t>(t.winner)] = r.winnerLine;
    }
    return chart;
}

BracketChart readBracketChart(const QString& programFolder, const QString& competitionName)
{
    const auto path = competitionFilePath(programFolder, CompetitionMode::KnockOut, competitionName,
                                          CompetitionExtension::KnockOut);
    if (!path || !UnicodeTextFile::exists(*path))
        return {};
    return bracketChart(KnockOutFile::read(*path), *path);
}

} // namespace tarnwick
