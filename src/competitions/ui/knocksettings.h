#pragma once

#include "competitions/ui/playdialog.h"

namespace tarnwick {

// The knock-out play dialog: loads a knock-out file and plays a range of its fixtures.
class KnockSettings : public PlayDialog {
    Q_OBJECT
public:
    // Loading a file sets competition.name; competitionLoaded() then tells the opening window.
    KnockSettings(Services& services, CompetitionState& competition, QWidget* parent = nullptr);
};

} // namespace tarnwick
