/*
 * Opens a titled dialog that owns a match engine and sets it up at once from the given setup.
 */
#include "match/ui/main.h"

namespace tarnwick {

Main::Main(Services& services, const MatchSetup& setup, MatchBookkeeping& bookkeeping, QWidget* parent)
    : QDialog(parent), m_services(services),
      m_engine(services.random, services.sound, services.clock, bookkeeping)
{
    setWindowTitle(tr("Tarnwick Match"));
    m_engine.Setup(setup);
}

} // namespace tarnwick
