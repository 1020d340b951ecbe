#pragma once

#include "match/engine/matchengine.h"
#include "platform/services.h"

#include <QDialog>

namespace tarnwick {

// The match window: renders the engine's state and forwards its events.
class Main : public QDialog {
    Q_OBJECT
public:
    Main(Services& services, const MatchSetup& setup, MatchBookkeeping& bookkeeping,
         QWidget* parent = nullptr);

    MatchEngine& engine() { return m_engine; }

private:
    Services& m_services;
    MatchEngine m_engine;
};

} // namespace tarnwick
