// Oscillators, envelopes and the final scaling.
#include "tools/make_audio/synth.h"

#include <algorithm>
#include <cmath>

namespace make_audio {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAttack = 0.004;  // seconds; a hard start clicks
constexpr double kRelease = 0.03;

double hertz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

// Level of the envelope at t of a note `length` long: a quick rise, the decay, and a fall to
// silence at the very end so that notes (and the loop) join without clicks.
double envelope(double t, double length, double decay) {
    double level = std::exp(-decay * t);
    if (t < kAttack) level *= t / kAttack;
    double release = std::min(kRelease, length / 2);
    if (t > length - release) level *= std::max(0.0, (length - t) / release);
    return level;
}

}  // namespace

Track::Track(uint32_t sampleRate, double seconds, bool loops)
    : rate_(sampleRate),
      loops_(loops),
      mix_(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0) {}

void Track::add(const Note& n) {
    const auto first = static_cast<size_t>(std::lround(n.start * rate_));
    const auto count = static_cast<size_t>(std::lround(n.length * rate_));
    const double from = hertz(n.pitch);
    const double to = n.pitchEnd > 0 ? hertz(n.pitchEnd) : from;
    double phase = 0;  // in periods
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (loops_ && !mix_.empty()) at %= mix_.size();
        if (at >= mix_.size()) break;
        const double t = static_cast<double>(i) / rate_;
        const double f = from + (to - from) * (t / n.length);
        phase += f / rate_;
        const double p = phase - std::floor(phase);
        double v = 0;
        switch (n.wave) {
            case Wave::Square:
                v = p < n.duty ? 1 : -1;
                break;
            case Wave::Triangle:
                v = p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
                break;
            case Wave::Noise:
                noise_ = noise_ * 1664525u + 1013904223u;
                v = static_cast<double>(noise_ >> 8) / (1u << 23) - 1;
                break;
        }
        mix_[at] += v * n.gain * envelope(t, n.length, n.decay);
    }
}

void Track::lowPass(double hz) {
    const double k = 1 - std::exp(-2 * kPi * hz / rate_);
    double y = 0;
    // A loop's filter starts where its end leaves off, found by one pass that writes nothing.
    if (loops_)
        for (double x : mix_) y += k * (x - y);
    for (double& x : mix_) x = y += k * (x - y);
}

std::vector<int16_t> Track::pcm(double peak) const {
    double loudest = 0;
    for (double x : mix_) loudest = std::max(loudest, std::fabs(x));
    const double scale = loudest > 0 ? peak * 32767 / loudest : 0;
    std::vector<int16_t> out;
    out.reserve(mix_.size());
    for (double x : mix_) out.push_back(static_cast<int16_t>(std::lround(x * scale)));
    return out;
}

}  // namespace make_audio
