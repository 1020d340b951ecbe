/*
 * Gives each competition mode its fixed text and keeps the weather names in one shared list, built
 * on first use.
 */
#include "data/sharedtypes.h"

namespace tarnwick {

QString competitionModeText(CompetitionMode mode)
{
    switch (mode) {
    case CompetitionMode::League:
        return QStringLiteral("League");
    case CompetitionMode::KnockOut:
        return QStringLiteral("KnockOut");
    // Leaves the switch, so a value outside the enum also becomes "Friendly".
    case CompetitionMode::Friendly:
        break;
    }
    return QStringLiteral("Friendly");
}

const QStringList& weatherConditions()
{
    static const QStringList list{"Clear Skies", "Overcast", "Rainy", "Warm & Humid", "Windy"};
    return list;
}

} // namespace tarnwick
