#pragma once
// A clip decoded once for the mixer: interleaved stereo float at the mixer rate. Immutable, so
// voices on the audio thread share it through shared_ptr<const SampleBuffer>.
#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/audio/WavData.h"

namespace engine {

inline constexpr int kMixRate = 44100;  ///< frames per second of every clip and of the mixer
inline constexpr int kMixChannels = 2;  ///< interleaved left, right

class SampleBuffer {
public:
    SampleBuffer() = default;
    explicit SampleBuffer(std::vector<float> stereo);  // interleaved left, right at kMixRate

    static SampleBuffer FromWav(const WavData& wav);                 // mono doubled to both sides, resampled to kMixRate
    static SampleBuffer Load(const std::filesystem::path& path);     // reads a WAV file; throws AudioError

    size_t Frames() const { return samples_.size() / kMixChannels; }
    double Length() const { return double(Frames()) / kMixRate; }  // seconds
    const std::vector<float>& Samples() const { return samples_; }  // interleaved left, right
    float Peak() const;                                              // largest absolute sample

private:
    std::vector<float> samples_;
};

}  // namespace engine
