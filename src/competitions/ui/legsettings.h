#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The league play dialog: loads a competition file and plays a range of its fixtures.
class LegSettings : public QDialog {
    Q_OBJECT
public:
    // Loading a file sets competition.name; competitionLoaded() then tells the opening window.
    LegSettings(Services& services, CompetitionState& competition, QWidget* parent = nullptr);

signals:
    void competitionLoaded();

private:
    Services& m_services;
    CompetitionState& m_competition;
};

} // namespace tarnwick
