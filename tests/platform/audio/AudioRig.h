#pragma once
// A runtime with a frame-clock audio module that records everything it mixes, and clips whose
// samples tell where they were read from.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "TempDir.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavData.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Runtime.h"

namespace engine {

inline constexpr size_t kFramesPerTick = kMixRate / 60;  // mixer frames in one 1/60 s frame
inline constexpr size_t kRampFrames = 32767;              // a ramp's samples are exact in 16 bits
inline constexpr float kWavStep = 1.0f / 32768;           // one step of a recorded 16-bit sample

inline size_t Frames(double seconds) { return size_t(seconds * kMixRate + 0.5); }

inline std::shared_ptr<const AudioClip> ConstantClip(double seconds, float left, float right) {
    std::vector<float> samples;
    for (size_t i = 0; i < Frames(seconds); ++i) samples.insert(samples.end(), {left, right});
    return std::make_shared<const AudioClip>("constant", SampleBuffer(std::move(samples)));
}

// Frame i reads i / 32768 on the left and its negation on the right.
inline std::shared_ptr<const AudioClip> RampClip() {
    std::vector<float> samples;
    for (size_t i = 0; i < kRampFrames; ++i) samples.insert(samples.end(), {float(i) / 32768, -float(i) / 32768});
    return std::make_shared<const AudioClip>("ramp", SampleBuffer(std::move(samples)));
}

inline float Left(const WavData& wav, size_t frame) { return wav.samples.at(frame * 2); }
inline float Right(const WavData& wav, size_t frame) { return wav.samples.at(frame * 2 + 1); }

class AudioRig {
public:
    explicit AudioRig(std::unique_ptr<FrameClock> clock = std::make_unique<FixedFrameClock>())
        : runtime_(std::make_unique<Runtime>(std::move(clock))),
          audio_(runtime_->AddModule<AudioModule>(AudioModule::Output::FrameClock)) {
        audio_.RecordTo(wav_);
    }

    Runtime& runtime() { return *runtime_; }
    AudioModule& audio() { return audio_; }

    AudioSource& AddSource(std::shared_ptr<const AudioClip> clip, Vec2 at = {}, SceneObject* parent = nullptr) {
        SceneObject& object = runtime_->CreateObject("source", parent);
        object.SetPosition(at);
        auto& source = object.AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.clip = std::move(clip);
        return source;
    }

    // Ends the runtime, which completes the recording, and reads it back.
    WavData Finish() {
        runtime_.reset();
        return WavFile::Read(wav_);
    }

private:
    testsupport::TempDir dir_;
    std::filesystem::path wav_ = dir_.path() / "mixed.wav";
    std::unique_ptr<Runtime> runtime_;
    AudioModule& audio_;
};

}  // namespace engine
