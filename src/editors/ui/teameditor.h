#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The team and player editor.
class TeamEditor : public QDialog {
    Q_OBJECT
public:
    TeamEditor(Services& services, QWidget* parent = nullptr);

private:
    Services& m_services;
};

} // namespace tarnwick
