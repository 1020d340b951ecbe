#include "competitions/ui/table.h"

namespace tarnwick {

Table::Table(Services& services, const CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services)
{
    (void)competition;
}

} // namespace tarnwick
