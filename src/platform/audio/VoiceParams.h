#pragma once
// How the mixer plays one clip: every setting of a voice with its default in one place.
#include <cstdint>

namespace engine {

/// Identifies a voice of the mixer; ids are never reused, 0 is no voice.
using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// Gains of the two output channels, each 0..1.
struct StereoGains {
    float left = 1;
    float right = 1;
    static StereoGains Pan(float pan);  // -1 left only, 0 both at full, +1 right only
    bool operator==(const StereoGains&) const = default;
};

struct VoiceParams {
    float volume = 1;          ///< 0..1, applied on top of the gains
    bool loop = false;         ///< wraps to the clip's start instead of ending
    double startPosition = 0;  ///< seconds into the clip where playback begins
    double startDelay = 0;     ///< seconds of silence before playback begins
    StereoGains gains = {};    ///< per-channel gains; positional sound updates them every frame
};

}  // namespace engine
