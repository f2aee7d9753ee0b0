#include "platform/audio/VoiceParams.h"

#include <algorithm>

namespace engine {

StereoGains StereoGains::Pan(float pan) {
    // A balance law rather than equal power: a centred 2D sound stays at full level on both sides.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    return {std::min(1.0f, 1.0f - p), std::min(1.0f, 1.0f + p)};
}

}  // namespace engine
