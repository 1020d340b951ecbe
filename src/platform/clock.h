#pragma once

namespace tarnwick {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
    // Waits while the window keeps handling its events; midnight inside the wait changes nothing.
    virtual void wait(double seconds) = 0;
};

} // namespace tarnwick
