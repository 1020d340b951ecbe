// Synthesizes the match sounds as 16-bit PCM mono WAV files: a referee's whistle, a crowd's goal
// cheer and a crowd's boo. Everything is made from sine waves and seeded noise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// Each sound is built in memory as a vector of doubles at kRate samples a second, nominally
// between -1 and 1, and then written out whole. The whistle is a pure tone with a harmonic, while
// both crowd sounds come from one noise generator with different settings. The generators and the
// writer share kRate, so changing it keeps pitch and duration.
constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

void put16(std::ofstream& out, std::uint16_t v)
{
    out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::string& path, const std::vector<double>& samples)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : samples) {
        const double c = std::clamp(s, -1.0, 1.0);
        // Going through int16_t keeps the two's complement bits: -1.0 becomes -32000, stored as
        // 0x8300, low byte first.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32000))));
    }
    return static_cast<bool>(out);
}

double envelope(double t, double length, double attack, double release)
{
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return std::max(0.0, (length - t) / release);
    return 1.0;
}

// Two short blasts and a long one, with the pea's trill as fast frequency wobble.
std::vector<double> whistle()
{
    // Start and end in seconds; the spans must not overlap, since a later match would replace the
    // earlier amplitude.
    const double blasts[][2] = {{0.0, 0.25}, {0.35, 0.6}, {0.7, 1.6}};
    std::vector<double> s(static_cast<size_t>(1.7 * kRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double amp = 0;
        for (const auto& b : blasts)
            if (t >= b[0] && t < b[1])
                amp = envelope(t - b[0], b[1] - b[0], 0.01, 0.04);
        const double f = 2900 + 160 * std::sin(2 * kPi * 28 * t);
        // Phase is accumulated because the frequency varies; computing sin(2 * kPi * f * t)
        // directly would distort the wobble.
        phase += 2 * kPi * f / kRate;
        s[i] = 0.6 * amp * (std::sin(phase) + 0.2 * std::sin(2 * phase));
    }
    return s;
}

// Band-limited noise: the sum of a crowd of voices.
std::vector<double> crowd(double length, std::uint32_t seed, double lowpass, double swellPeak,
                          double pitch, double pitchMix)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> s(static_cast<size_t>(length * kRate));
    // Coefficient of a one-pole low-pass, run twice for a steeper cut: 1800 Hz gives about 0.60,
    // 500 Hz about 0.87, which smooths more.
    const double a = std::exp(-2 * kPi * lowpass / kRate);
    double lp1 = 0, lp2 = 0, phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        lp1 = a * lp1 + (1 - a) * noise(gen);
        lp2 = a * lp2 + (1 - a) * lp1;
        // Both branches meet at 1 at swellPeak; one second later the level is about 0.30.
        const double swell = t < swellPeak ? t / swellPeak : std::exp(-(t - swellPeak) * 1.2);
        phase += 2 * kPi * (pitch + 12 * std::sin(2 * kPi * 3 * t)) / kRate;
        const double voice = std::sin(phase) * (0.6 + 0.4 * std::sin(2 * kPi * 5 * t));
        s[i] = swell * envelope(t, length, 0.02, 0.3) * (lp2 * 6 + pitchMix * voice);
    }
    // The tiny floor avoids dividing by zero when all samples are silent.
    double peak = 1e-9;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    for (double& v : s)
        v = 0.8 * v / peak;
    return s;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOUNDS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The first failure stops the chain, leaving files already written in place.
    const bool ok = writeWav(dir + "/whistle.wav", whistle()) &&
                    writeWav(dir + "/goal.wav", crowd(3.0, 7, 1800, 0.5, 420, 0.3)) &&
                    writeWav(dir + "/boo.wav", crowd(2.0, 11, 500, 0.3, 140, 0.6));
    if (!ok) {
        std::fprintf(stderr, "cannot write sounds to %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
