#pragma once

#include "platform/services.h"
#include "shell/data/sharedtypes.h"

#include <QDialog>

namespace tarnwick {

// The stadium editor.
class StadEditor : public QDialog {
    Q_OBJECT
public:
    StadEditor(Services& services, QWidget* parent = nullptr);

private:
    Services& m_services;
};

} // namespace tarnwick
