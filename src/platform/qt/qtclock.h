#pragma once

#include "platform/clock.h"

#include <QList>
#include <QPointer>

class QEventLoop;

namespace tarnwick {

class QtClock : public Clock {
public:
    double secondsSinceMidnight() const override;
    // Runs a local event loop for the time asked, so the window stays responsive.
    void wait(double seconds) override;
    void interrupt() override;

private:
    QList<QPointer<QEventLoop>> m_waits; // innermost last
};

} // namespace tarnwick
