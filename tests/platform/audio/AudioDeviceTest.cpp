#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/Mixer.h"

namespace engine {
namespace {

// Sets SDL_AUDIODRIVER for one test and puts the previous value back.
class AudioDriverOverride {
public:
    explicit AudioDriverOverride(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> previous_;
};

TEST(AudioDeviceTest, OpensTheDummyOutput) {
    AudioDriverOverride driver("dummy");
    Mixer mixer;
    try {
        AudioDevice device(mixer);
        EXPECT_EQ(device.DriverName(), "dummy");
        EXPECT_GT(device.BufferFrames(), 0);
    } catch (const AudioError& e) {
        GTEST_SKIP() << "this SDL has no dummy audio driver: " << e.what();
    }
}

TEST(AudioDeviceTest, NoUsableOutputIsAnExplicitError) {
    AudioDriverOverride driver("no-such-driver");
    Mixer mixer;
    try {
        AudioDevice device(mixer);
        ADD_FAILURE() << "opened an output through a driver that does not exist";
    } catch (const AudioError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("audio device: cannot start SDL audio: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace engine
