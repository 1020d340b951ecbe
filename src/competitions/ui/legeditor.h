#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The championship editor: builds, saves, loads and deletes leagues and knock-outs.
class LegEditor : public QDialog {
    Q_OBJECT
public:
    LegEditor(Services& services, QWidget* parent = nullptr);

private:
    Services& m_services;
};

} // namespace tarnwick
