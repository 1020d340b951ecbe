#include "competitions/ui/topscorers.h"

namespace tarnwick {

TopScorers::TopScorers(Services& services, const CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services)
{
    (void)competition;
}

} // namespace tarnwick
