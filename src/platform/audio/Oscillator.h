#pragma once
// One sample at a time of a basic waveform. Square and saw are band-limited at their jumps
// (polyBLEP) so high notes do not alias into harsh tones; noise is white and seeded.
#include <cstdint>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

class Oscillator {
public:
    Oscillator(Waveform wave, int sampleRate, uint32_t seed);  // starts at phase 0
    float Next(double frequency);                              // -1..1; frequency in Hz, ignored by noise

private:
    float NextNoise();

    Waveform wave_;
    double sampleRate_;
    double phase_ = 0;  // 0..1 through the current cycle
    uint32_t noise_;    // xorshift state, never 0
};

}  // namespace engine
