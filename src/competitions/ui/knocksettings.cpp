/*
 * Sets up the shared play dialog for knock-outs by passing its mode, captions and file extension
 * to the base class.
 */
#include "competitions/ui/knocksettings.h"

namespace tarnwick {

KnockSettings::KnockSettings(Services& services, CompetitionState& competition, QWidget* parent)
    : PlayDialog(services, competition,
                 {CompetitionMode::KnockOut, tr("Tarnwick Knock Out"), tr("&Load Knock Out:"),
                  tr("Knock Out &Fixtures:"), CompetitionExtension::KnockOut},
                 parent)
{
}

} // namespace tarnwick
