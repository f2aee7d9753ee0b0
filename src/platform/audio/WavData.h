#pragma once
// Decoded PCM audio in any rate and channel count, as read from or written to a WAV file.
#include <cstddef>
#include <vector>

namespace engine {

struct WavData {
    int sampleRate = 44100;      ///< frames per second
    int channels = 1;            ///< 1 mono, 2 stereo
    std::vector<float> samples;  ///< -1..1, interleaved by channel

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Length() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0; }  // seconds
    WavData Resampled(int targetRate) const;  // linear interpolation; same data when the rate already matches
};

}  // namespace engine
