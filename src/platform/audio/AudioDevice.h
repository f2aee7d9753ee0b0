#pragma once
// The SDL audio output: float stereo at kMixRate, its callback pulling every buffer from a Mixer
// on SDL's audio thread. The mixer must outlive the device.
#include <cstdint>
#include <string>

namespace engine {

class Mixer;

class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);  // opens the default output and starts it; throws AudioError when none can be opened
    ~AudioDevice();                      // stops the callback, closes the device
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& DriverName() const { return driver_; }  // the SDL audio driver in use, e.g. "pulseaudio"
    int BufferFrames() const { return bufferFrames_; }          // frames the callback mixes at a time

private:
    static void Callback(void* mixer, uint8_t* stream, int bytes);

    Mixer& mixer_;
    uint32_t device_ = 0;
    std::string driver_;
    int bufferFrames_ = 0;
};

}  // namespace engine
