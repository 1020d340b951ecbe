#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The goal scorers of the competition last loaded, by goals.
class TopScorers : public QDialog {
    Q_OBJECT
public:
    TopScorers(Services& services, const CompetitionState& competition, QWidget* parent = nullptr);

private:
    Services& m_services;
};

} // namespace tarnwick
