#pragma once

#include "platform/clock.h"

namespace tarnwick {

class QtClock : public Clock {
public:
    double secondsSinceMidnight() const override;
    // Runs a local event loop for the time asked, so the window stays responsive.
    void wait(double seconds) override;
};

} // namespace tarnwick
