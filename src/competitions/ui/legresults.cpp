#include "competitions/ui/legresults.h"

namespace tarnwick {

LegResults::LegResults(Services& services, const CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services)
{
    (void)competition;
}

} // namespace tarnwick
