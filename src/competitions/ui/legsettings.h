#pragma once

#include "competitions/ui/playdialog.h"

namespace tarnwick {

// The league play dialog: loads a league file and plays a range of its fixtures.
class LegSettings : public PlayDialog {
    Q_OBJECT
public:
    // Loading a file sets competition.name; competitionLoaded() then tells the opening window.
    LegSettings(Services& services, CompetitionState& competition, QWidget* parent = nullptr);
};

} // namespace tarnwick
