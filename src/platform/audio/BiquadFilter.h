#pragma once
// A two-pole Butterworth low-pass or high-pass filter (12 dB per octave) whose cutoff may change
// from sample to sample.
namespace engine {

class BiquadFilter {
public:
    enum class Kind { LowPass, HighPass };

    BiquadFilter(Kind kind, int sampleRate);
    void SetCutoff(double hz);  // clamped to 10 Hz .. just under half the sample rate
    float Process(float x);     // one sample through the filter

private:
    Kind kind_;
    double sampleRate_;
    double cutoff_ = -1;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;  // transposed direct form II state
};

}  // namespace engine
