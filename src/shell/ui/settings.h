/*
 * Declares a dialog that works on its caller's services and competition state.
 */
#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The friendly match settings dialog.
class Settings : public QDialog {
    Q_OBJECT
public:
    Settings(Services& services, CompetitionState& competition, QWidget* parent = nullptr);

private:
    // Both are references, not copies, so the objects must outlive the dialog.
    Services& m_services;
    CompetitionState& m_competition;
};

} // namespace tarnwick
