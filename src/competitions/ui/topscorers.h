#pragma once

#include "competitions/ui/tableboard.h"
#include "data/sharedtypes.h"
#include "platform/services.h"

namespace tarnwick {

// The goal scorers of the competition last loaded, by goals, fifteen rows a page.
class TopScorers : public PagedTable {
    Q_OBJECT
public:
    TopScorers(Services& services, const CompetitionState& competition, QWidget* parent = nullptr);

    void onClose();

    QPushButton* scorersCloseButton = nullptr;

private:
    void loadScorers();

    Services& m_services;
    const CompetitionState& m_competition;
};

} // namespace tarnwick
