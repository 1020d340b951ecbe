#pragma once

#include <cstdint>
#include <functional>

namespace tarnwick {

// The program's random numbers. A draw of n is Int(Rnd * n): a whole number from 0 to n - 1.
class Random {
public:
    virtual ~Random() = default;
    // Next uniform single-precision number in [0, 1).
    virtual float rnd() = 0;
    // Int(Rnd * n), with Rnd and n taken as single-precision numbers.
    virtual int draw(int n);
    // Mixes the clock into the state; never restarts the sequence.
    virtual void reseed() = 0;
};

// The generator the program runs on: xoshiro128+ style state, reseeded by mixing in the clock
// reading only when it has changed since the last reseed, so draws within one reading stay
// independent of each other.
class ClockRandom : public Random {
public:
    using ClockReading = std::function<double()>;
    explicit ClockRandom(std::uint64_t seed, ClockReading clock = {});

    float rnd() override;
    void reseed() override;

private:
    std::uint64_t next();

    std::uint64_t m_state[2];
    ClockReading m_clock;
    double m_lastReading = -1.0;
};

} // namespace tarnwick
