/*
 * Changes the rate of a clip by linear interpolation between neighbouring frames, each channel on
 * its own.
 */
#include "platform/audio/WavData.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

WavData WavData::Resampled(int targetRate) const {
    assert(targetRate > 0 && sampleRate > 0 && channels > 0);
    if (targetRate == sampleRate) return *this;
    const size_t inFrames = Frames();
    const auto outFrames = size_t(std::llround(double(inFrames) * targetRate / sampleRate));
    WavData out{targetRate, channels, std::vector<float>(outFrames * channels)};
    if (inFrames == 0) return out;
    const double step = double(sampleRate) / targetRate;
    for (size_t j = 0; j < outFrames; ++j) {
        const double source = double(j) * step;
        // From 22050 to 44100, 100 frames become 200 and step is 0.5, so output frame 3 lies
        // halfway between inputs 1 and 2. Frame 199 points at 99.5, past the last input, so both
        // indices stop at 99 and repeat it.
        const size_t i0 = std::min(size_t(source), inFrames - 1);
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const float t = float(source - double(i0));
        for (int c = 0; c < channels; ++c) {
            const float a = samples[i0 * channels + c];
            const float b = samples[i1 * channels + c];
            out.samples[j * channels + c] = a + (b - a) * t;
        }
    }
    return out;
}

}  // namespace engine
