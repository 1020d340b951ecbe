#include "competitions/ui/knocksettings.h"

namespace tarnwick {

KnockSettings::KnockSettings(Services& services, CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition)
{
}

} // namespace tarnwick
