#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The league table of the competition last loaded, fifteen rows a page.
class Table : public QDialog {
    Q_OBJECT
public:
    Table(Services& services, const CompetitionState& competition, QWidget* parent = nullptr);

private:
    Services& m_services;
};

} // namespace tarnwick
