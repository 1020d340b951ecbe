#pragma once

#include "competitions/logic/standings.h"
#include "competitions/ui/tableboard.h"
#include "data/sharedtypes.h"
#include "platform/services.h"

namespace tarnwick {

// The league table of the competition last loaded, fifteen rows a page.
class Table : public PagedTable {
    Q_OBJECT
public:
    Table(Services& services, const CompetitionState& competition, QWidget* parent = nullptr);

    void onClose();

    QPushButton* tableCloseButton = nullptr;

private:
    void loadStandings();

    Services& m_services;
    const CompetitionState& m_competition;
};

} // namespace tarnwick
