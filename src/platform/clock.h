#pragma once

namespace tarnwick {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
    // Waits while the window keeps handling its events; midnight inside the wait changes nothing.
    virtual void wait(double seconds) = 0;
    // Ends every running wait at once: whoever waits is being closed and must not wait it out.
    virtual void interrupt() {}
};

} // namespace tarnwick
