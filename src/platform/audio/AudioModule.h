#pragma once
// The runtime's audio: owns the one mixer and decides what drives it. With an output device the
// device's thread pulls the mix; without one (headless, or no device could be opened) the mixer
// advances by each frame's real time at the end of the frame, and can record what it mixes.
// Either way the sources keep their play state on the frame clock, so isPlaying and clip ends
// fall on the same frames in every mode.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/ClipPrefetch.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RuntimeModule.h"

namespace engine {

class AudioDevice;
class AudioSource;

class AudioModule final : public RuntimeModule {
public:
    enum class Output {
        Device,      ///< the default SDL output; falls back to FrameClock (with a warning) when none opens
        FrameClock,  ///< no output: the mixer advances by each frame's real time (headless, tests)
    };

    explicit AudioModule(Output output);
    ~AudioModule() override;  // completes the recording, if any

    Mixer& mixer() { return mixer_; }
    bool playsAloud() const { return device_ != nullptr; }  // an output device is open
    void RecordTo(const std::filesystem::path& wav);    // records everything mixed from now on (stereo, kMixRate); closes the device so the frame clock drives the mix; throws AudioError naming the file

    /// Decodes the folder's WAV files on a thread of its own from now on (ClipPrefetch).
    void PrefetchClips(const std::filesystem::path& folder) { prefetch_ = std::make_unique<ClipPrefetch>(folder); }

    Vec2 listener() const { return listener_; }
    void SetListener(Vec2 position) { listener_ = position; }  // where positional sound is heard from: the camera, set by its owner

    void FinishFrame() override;                        // updates every sounding source, then mixes the frame unless a device pulls

private:
    friend class AudioSource;
    void Track(AudioSource& source);                    // refreshed every frame until it falls silent

    Mixer mixer_;                          // before device_: the device's thread reads it until the device closes
    std::unique_ptr<AudioDevice> device_;
    double mixedUntil_;                    // unscaled time up to which the frame clock has mixed
    Vec2 listener_{0, 0};
    std::vector<Ref<AudioSource>> sounding_;
    std::unique_ptr<ClipPrefetch> prefetch_;
};

}  // namespace engine
