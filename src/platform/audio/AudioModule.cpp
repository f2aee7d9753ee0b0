/*
 * Keeps the mixer moving and the sources' play state current. An open device pulls the mix itself;
 * otherwise FinishFrame advances the mixer by the unscaled time since mixedUntil_. Track enters a
 * source in sounding_, and FinishFrame drops it once it is gone or its Refresh returns false.
 */
#include "platform/audio/AudioModule.h"

#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

AudioModule::AudioModule(Output output) : mixedUntil_(Time::unscaledTime) {
    if (output == Output::FrameClock) return;
    try {
        device_ = std::make_unique<AudioDevice>(mixer_);
    } catch (const AudioError& e) {
        Log::Warning(std::string(e.what()) + "; running without sound");
    }
}

// The device closes before the mixer goes; the mixer's recorder completes the file as it goes.
AudioModule::~AudioModule() = default;

void AudioModule::RecordTo(const std::filesystem::path& wav) {
    // Created first, so if the file cannot be opened and this throws, the device keeps playing.
    auto recorder = std::make_shared<WavRecorder>(wav, kMixRate, kMixChannels);
    if (device_) {
        device_.reset();
        // mixedUntil_ stood still while the device was pulling; without this the next FinishFrame
        // would mix all that time at once.
        mixedUntil_ = Time::unscaledTime;
        Log::Info("audio: recording to " + wav.string() + " instead of playing aloud");
    }
    mixer_.SetRecorder(std::move(recorder));
}

void AudioModule::FinishFrame() {
    std::erase_if(sounding_, [](const Ref<AudioSource>& ref) {
        AudioSource* source = ref;
        if (!source) return true;
        if (source->Refresh()) return false;
        // Cleared so that Track can enter the source again.
        source->tracked_ = false;
        return true;
    });
    if (device_) return;
    mixer_.Advance(Time::unscaledTime - mixedUntil_);
    mixedUntil_ = Time::unscaledTime;
}

void AudioModule::Track(AudioSource& source) {
    if (source.tracked_) return;
    source.tracked_ = true;
    sounding_.emplace_back(&source);
}

}  // namespace engine
