#include "competitions/ui/knockcharts.h"

namespace tarnwick {

KnockCharts::KnockCharts(Services& services, const CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services)
{
    (void)competition;
}

} // namespace tarnwick
