/*
 * Checks the audio module as a whole: the length of its recording, the error for a recording that
 * can't be created, and its behaviour when no device opens. The recording is read only after the
 * rig has ended its runtime, which completes the file.
 */
#include <gtest/gtest.h>

#include "EnvOverride.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "AudioRig.h"
#include "platform/audio/AudioError.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

TEST(AudioModuleTest, TheRecordingHoldsEveryFrameMixed) {
    struct Case {
        double frameSeconds;
        int64_t frames;
        size_t expected;
    };
    // 144 frames of 1/144 s make one second, so exactly kMixRate mixer frames must come out; a
    // fraction dropped on each frame would add up to a shortfall. With no frames run, the file
    // must still be readable, with its rate and channel count.
    for (Case c : {Case{1.0 / 60, 90, 90 * kFramesPerTick}, Case{1.0 / 144, 144, size_t(kMixRate)},
                   Case{1.0 / 60, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.frameSeconds << " s");
        AudioRig rig(std::make_unique<FixedFrameClock>(c.frameSeconds));
        rig.AddSource(ConstantClip(0.25, 0.5f, 0.5f)).Play();
        rig.runtime().RunFrames(c.frames);
        const WavData out = rig.Finish();
        EXPECT_EQ(out.sampleRate, kMixRate);
        EXPECT_EQ(out.channels, 2);
        EXPECT_EQ(out.Frames(), c.expected);
        // Left reads with at(), which would throw on the empty recording.
        if (c.expected > 0) {
            EXPECT_FLOAT_EQ(Left(out, 0), 0.5f);
        }
    }
}

TEST(AudioModuleTest, ARecordingThatCannotBeCreatedIsAnErrorNamingTheFile) {
    Runtime runtime;
    auto& audio = runtime.AddModule<AudioModule>(AudioModule::Output::FrameClock);
    const std::string file = "/nonexistent-folder/mixed.wav";
    try {
        audio.RecordTo(file);
        ADD_FAILURE() << "recorded into a missing folder";
    } catch (const AudioError& e) {
        EXPECT_EQ(std::string(e.what()), file + ": cannot create the file");
    }
}

TEST(AudioModuleTest, WithoutAnOutputDeviceItWarnsOnceAndKeepsTheSameState) {
    testsupport::EnvOverride driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    Runtime runtime;
    auto& audio = runtime.AddModule<AudioModule>(AudioModule::Output::Device);
    EXPECT_FALSE(audio.playsAloud());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);

    auto& source = runtime.CreateObject("source").AddComponent<AudioSource>();
    source.clip = ConstantClip(0.5, 0.5f, 0.5f);
    source.Play();
    // 0.5 s is 30 frames of 1/60 s, so the source still plays after 29 frames and has ended by 31.
    runtime.RunFrames(29);
    EXPECT_TRUE(source.isPlaying());
    runtime.RunFrames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.mixer().VoiceCount(), 0u);  // the frame clock drives the mixer
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
