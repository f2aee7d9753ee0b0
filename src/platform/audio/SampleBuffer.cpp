/*
 * Holds clips in the form the mixer plays: a WAV is resampled first, then mono is copied to both
 * sides, and the result moves into samples_.
 */
#include "platform/audio/SampleBuffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/WavFile.h"

namespace engine {

SampleBuffer::SampleBuffer(std::vector<float> stereo) : samples_(std::move(stereo)) {
    // An odd count would leave the last frame without its right side.
    assert(samples_.size() % kMixChannels == 0);
}

SampleBuffer SampleBuffer::FromWav(const WavData& wav) {
    assert(wav.channels == 1 || wav.channels == 2);
    WavData atRate = wav.Resampled(kMixRate);
    if (atRate.channels == 2) return SampleBuffer(std::move(atRate.samples));
    // Mono sample i fills slots 2i and 2i + 1, so {0.5, -0.2} becomes {0.5, 0.5, -0.2, -0.2}.
    std::vector<float> stereo(atRate.samples.size() * 2);
    for (size_t i = 0; i < atRate.samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = atRate.samples[i];
    return SampleBuffer(std::move(stereo));
}

SampleBuffer SampleBuffer::Load(const std::filesystem::path& path) { return FromWav(WavFile::Read(path)); }

float SampleBuffer::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace engine
