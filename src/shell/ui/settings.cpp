/*
 * Builds the dialog around the services and competition state it is given and titles it.
 */
#include "shell/ui/settings.h"

namespace tarnwick {

Settings::Settings(Services& services, CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition)
{
    setWindowTitle(tr("Tarnwick Settings"));
}

} // namespace tarnwick
