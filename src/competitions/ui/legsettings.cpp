/*
 * Configures the shared play dialog for leagues through its mode, captions and file extension; all
 * behaviour comes from the base class.
 */
#include "competitions/ui/legsettings.h"

namespace tarnwick {

LegSettings::LegSettings(Services& services, CompetitionState& competition, QWidget* parent)
    : PlayDialog(services, competition,
                 {CompetitionMode::League, tr("Tarnwick League"), tr("&Load League:"),
                  tr("League &Fixtures:"), CompetitionExtension::League},
                 parent)
{
}

} // namespace tarnwick
