#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The bracket of the knock-out last loaded.
class KnockCharts : public QDialog {
    Q_OBJECT
public:
    KnockCharts(Services& services, const CompetitionState& competition, QWidget* parent = nullptr);

private:
    Services& m_services;
};

} // namespace tarnwick
