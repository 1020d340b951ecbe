#include "competitions/ui/legsettings.h"

namespace tarnwick {

LegSettings::LegSettings(Services& services, CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition)
{
}

} // namespace tarnwick
