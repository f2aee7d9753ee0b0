/*
 * Runs samples through a second-order recursive filter. SetCutoff derives the coefficients and
 * leaves the state alone, so the cutoff can move mid-signal; before its first call Process returns
 * its input unchanged.
 */
#include "platform/audio/BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

BiquadFilter::BiquadFilter(Kind kind, int sampleRate) : kind_(kind), sampleRate_(sampleRate) {}

void BiquadFilter::SetCutoff(double hz) {
    hz = std::clamp(hz, 10.0, 0.49 * sampleRate_);
    // cutoff_ starts at -1, below the clamped range, so the first call computes the coefficients.
    if (hz == cutoff_) return;
    cutoff_ = hz;
    const double w0 = 2.0 * std::numbers::pi * hz / sampleRate_;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / std::numbers::sqrt2;  // sin(w0) / 2Q with Q = 1/sqrt(2)
    const double a0 = 1.0 + alpha;
    const double edge = kind_ == Kind::LowPass ? (1.0 - cosW) / 2.0 : (1.0 + cosW) / 2.0;
    b0_ = edge / a0;
    b1_ = (kind_ == Kind::LowPass ? 2.0 * edge : -2.0 * edge) / a0;
    b2_ = edge / a0;
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

float BiquadFilter::Process(float x) {
    const double y = b0_ * x + z1_;
    // Reads z2_ from the previous sample, so it must precede the next line.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return float(y);
}

}  // namespace engine
