/*
 * Produces the random numbers from a 128-bit state that splitmix fills from one seed. Each draw
 * scales a float from rnd(), which takes its bits from next(); reseed() folds the clock into the
 * same state.
 */
#include "platform/random.h"

#include <algorithm>
#include <bit>

namespace tarnwick {

namespace {

std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

int Random::draw(int n)
{
    // Returns without using up a number; std::clamp below also needs n - 1 not to be under 0.
    if (n <= 0)
        return 0;
    const int v = static_cast<int>(rnd() * static_cast<float>(n));
    // Rounding of the single-precision product must never reach n.
    return std::clamp(v, 0, n - 1);
}

ClockRandom::ClockRandom(std::uint64_t seed, ClockReading clock) : m_clock(std::move(clock))
{
    m_state[0] = splitmix(seed);
    m_state[1] = splitmix(seed);
}

std::uint64_t ClockRandom::next()
{
    // xoroshiro128+
    const std::uint64_t s0 = m_state[0];
    std::uint64_t s1 = m_state[1];
    const std::uint64_t result = s0 + s1;
    s1 ^= s0;
    m_state[0] = std::rotl(s0, 24) ^ s1 ^ (s1 << 16);
    m_state[1] = std::rotl(s1, 37);
    return result;
}

float ClockRandom::rnd()
{
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below
    // 1.
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

void ClockRandom::reseed()
{
    if (!m_clock)
        return;
    const double reading = m_clock();
    if (reading == m_lastReading)
        return;
    m_lastReading = reading;
    std::uint64_t mix = std::bit_cast<std::uint64_t>(reading);
    m_state[0] ^= splitmix(mix);
    m_state[1] ^= splitmix(mix);
    // An all-zero state would make next() return 0 forever.
    if (m_state[0] == 0 && m_state[1] == 0)
        m_state[1] = 1;
}

} // namespace tarnwick
