/*
 * Opens an SDL audio output under a chosen SDL_AUDIODRIVER value, once with the dummy driver and
 * once with a name that SDL can't match. The variable has to be set before AudioDevice is
 * constructed, because the constructor is what starts SDL audio and throws AudioError on failure.
 */
#include <gtest/gtest.h>

#include "EnvOverride.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/Mixer.h"

namespace engine {
namespace {

TEST(AudioDeviceTest, OpensTheDummyOutput) {
    testsupport::EnvOverride driver("SDL_AUDIODRIVER", "dummy");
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
    testsupport::EnvOverride driver("SDL_AUDIODRIVER", "no-such-driver");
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
