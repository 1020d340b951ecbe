#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The stored results of the competition last loaded, with their HTML page.
class LegResults : public QDialog {
    Q_OBJECT
public:
    LegResults(Services& services, const CompetitionState& competition, QWidget* parent = nullptr);

private:
    Services& m_services;
};

} // namespace tarnwick
