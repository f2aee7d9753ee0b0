/*
 * Produces one sample per call from a phase that advances by frequency / sample rate and wraps at
 * 1. The value is taken before the phase moves, so the first sample is that of phase 0. Noise
 * skips the phase and steps a seeded integer generator, so equal seeds give equal noise.
 */
#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Polynomial correction of a unit jump at phase 0, spread over one sample either side.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

uint32_t MixSeed(uint32_t seed) {
    uint64_t z = uint64_t(seed) + 0x9E3779B97F4A7C15ull;  // splitmix64 finaliser
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    const auto mixed = uint32_t(z ^ (z >> 31));
    // Xorshift maps 0 to 0 and would stay there, so a zero result is replaced.
    return mixed != 0 ? mixed : 1u;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, int sampleRate, uint32_t seed)
    : wave_(wave), sampleRate_(sampleRate), noise_(MixSeed(seed)) {}

float Oscillator::Next(double frequency) {
    if (wave_ == Waveform::Noise) return NextNoise();
    // At most half a cycle per sample, so one subtraction is enough to wrap the phase.
    const double dt = std::min(frequency / sampleRate_, 0.5);
    const double p = phase_;
    double v = 0;
    switch (wave_) {
        case Waveform::Sine: v = std::sin(2.0 * std::numbers::pi * p); break;
        case Waveform::Square:
            // At phase 0 the correction is -1, which puts the sample at 0, midway through the
            // jump; the second term does the same at phase 0.5.
            v = (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(std::fmod(p + 0.5, 1.0), dt);
            break;
        case Waveform::Triangle: v = 1.0 - 4.0 * std::abs(p - 0.5); break;
        case Waveform::Saw: v = 2.0 * p - 1.0 - PolyBlep(p, dt); break;
        case Waveform::Noise: break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return float(v);
}

float Oscillator::NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return float(double(noise_) / 2147483647.5 - 1.0);
}

}  // namespace engine
