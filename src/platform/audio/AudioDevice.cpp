#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioError.h"
#include "platform/audio/Mixer.h"

namespace engine {

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw AudioError(std::string("audio device: cannot start SDL audio: ") + SDL_GetError());
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = 1024;  // about 23 ms: short enough for taps to feel immediate
    want.callback = &AudioDevice::Callback;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the callback always sees our format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AudioError("audio device: cannot open an output: " + error);
    }
    driver_ = SDL_GetCurrentAudioDriver();
    bufferFrames_ = have.samples;
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* mixer, uint8_t* stream, int bytes) {
    const auto frames = size_t(bytes) / (sizeof(float) * kMixChannels);
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
