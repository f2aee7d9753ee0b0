/*
 * Checks AudioSource from two sides: what game code reads frame by frame (isPlaying, time, voice
 * count) and what ends up in the recorded mix. Most tests use an AudioRig, advance it in frames of
 * 1/60 s, and turn those frames into sample positions with kFramesPerTick. Finish destroys the
 * runtime, so a source must not be used after it. Ramp clips reveal which clip frame was read,
 * while constant clips reveal gain, start and end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "AudioRig.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Runs a check in Update, where game code plays and polls its sounds.
struct Probe : Behaviour {
    // Must be set before the first frame runs, since calling an empty std::function throws.
    std::function<void()> onUpdate;
    void Update() override { onUpdate(); }
};

TEST(AudioSourceTest, IsPlayingTurnsFalseOnTheFrameAtWhichTheClipsLengthHasPlayed) {
    struct Case {
        double seconds;
        int64_t startFrame;  // 0: played before the first frame
        int64_t endFrame;    // the first frame at which it reads as not playing
    };
    // The end frame is the start frame plus the length in frames, rounded up: 0.5 s is 30 frames,
    // so 3 becomes 33; 0.51 s is 30.6 frames, which counts as 31 and gives 34. A clip of exactly
    // one frame ends on the very next one.
    for (Case c : {Case{0.5, 3, 33}, Case{0.51, 3, 34}, Case{1.0 / 60, 3, 4}, Case{0.3, 1, 19}, Case{0.5, 0, 30}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s from frame " << c.startFrame);
        AudioRig rig;
        AudioSource& source = rig.AddSource(ConstantClip(c.seconds, 0.5f, 0.5f));
        int64_t endedAt = -1;
        size_t voicesLeft = 0;
        rig.runtime().CreateObject("probe").AddComponent<Probe>().onUpdate = [&] {
            if (Time::frameCount == c.startFrame) source.Play();
            // The endedAt < 0 test keeps the first silent frame; later frames would otherwise
            // overwrite it and the voice count taken with it.
            if (Time::frameCount > c.startFrame && endedAt < 0 && !source.isPlaying()) {
                endedAt = Time::frameCount;
                voicesLeft = rig.audio().mixer().VoiceCount();
            }
        };
        if (c.startFrame == 0) source.Play();
        // Two frames past the expected end, so a source that stops slightly late reports its
        // actual frame instead of -1.
        rig.runtime().RunFrames(c.endFrame + 2);
        EXPECT_EQ(endedAt, c.endFrame);
        // Played in a frame, the mixed sound has ended too; played between frames, its last
        // frame is mixed at the end of the frame it stops playing.
        EXPECT_EQ(voicesLeft, c.startFrame == 0 ? 1u : 0u);
    }
}

TEST(AudioSourceTest, PlayDelayedStartsOnTime) {
    AudioRig rig;
    AudioSource& source = rig.AddSource(ConstantClip(0.1, 0.5f, -0.5f));
    rig.runtime().RunFrames(2);
    source.PlayDelayed(0.25f);
    // The delay is 15 frames counted from frame 2, so it runs out at frame 17, where the clip's
    // position is still 0. Three frames later, at frame 20, 0.05 s has played.
    for (int frame = 3; frame <= 17; ++frame) {
        rig.runtime().Step();
        ASSERT_TRUE(source.isPlaying()) << frame;
        ASSERT_NEAR(source.time(), 0.0, 1e-9) << frame;
    }
    rig.runtime().RunFrames(3);
    EXPECT_NEAR(source.time(), 0.05, 1e-9);
    rig.runtime().RunFrames(2);
    EXPECT_TRUE(source.isPlaying());
    rig.runtime().Step();  // frame 23: 0.25 s + 0.1 s after frame 2
    EXPECT_FALSE(source.isPlaying());
    rig.runtime().Step();

    const WavData out = rig.Finish();
    // The recording starts with the runtime, so the two frames run before PlayDelayed come first
    // as silence.
    const size_t begins = 2 * kFramesPerTick + Frames(0.25);
    const size_t ends = begins + Frames(0.1);
    ASSERT_GT(out.Frames(), ends);
    for (size_t i = 0; i < out.Frames(); ++i) {
        const float expected = i >= begins && i < ends ? 0.5f : 0.0f;
        ASSERT_FLOAT_EQ(Left(out, i), expected) << i;
        ASSERT_FLOAT_EQ(Right(out, i), -expected) << i;
    }
}

TEST(AudioSourceTest, APositionSetDuringTheDelayIsWherePlaybackBegins) {
    AudioRig rig;
    AudioSource& source = rig.AddSource(RampClip());
    source.PlayDelayed(0.1f);
    rig.runtime().RunFrames(3);
    // Moves the position inside the clip without shortening the wait: the 0.1 s delay is 6 frames,
    // so at frame 5 the source still waits at 0.5, and at frame 7 it has played one frame from
    // there.
    source.SetTime(0.5);
    rig.runtime().RunFrames(2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.5);
    rig.runtime().RunFrames(2);  // the delay ended after frame 6
    EXPECT_NEAR(source.time(), 0.5 + 1.0 / 60, 1e-6);  // the delay is a float

    const WavData out = rig.Finish();
    EXPECT_EQ(Left(out, Frames(0.1) - 1), 0.0f);
    // A ramp sample is its own frame number over 32768, so this shows that the first frame heard
    // is the one at 0.5 s.
    EXPECT_FLOAT_EQ(Left(out, Frames(0.1)), float(Frames(0.5)) / 32768);
}

TEST(AudioSourceTest, SettingTimeMovesThePlayPosition) {
    AudioRig rig;
    AudioSource& source = rig.AddSource(RampClip());
    source.Play();
    rig.runtime().RunFrames(6);
    EXPECT_NEAR(source.time(), 0.1, 1e-9);
    // The new time reads back at once, though no frame has been mixed since the change.
    source.SetTime(0.5);
    EXPECT_NEAR(source.time(), 0.5, 1e-9);
    rig.runtime().RunFrames(3);
    EXPECT_NEAR(source.time(), 0.55, 1e-9);

    source.SetTime(5.0);  // past the end of a clip that does not loop
    EXPECT_FALSE(source.isPlaying());
    source.SetTime(0.25);  // while stopped: where the next Play begins
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    source.Play();
    rig.runtime().Step();
    EXPECT_NEAR(source.time(), 0.25 + 1.0 / 60, 1e-9);

    const WavData out = rig.Finish();
    // Six frames of the ramp play through to their last sample, and the very next sample already
    // comes from 0.5 s. The jump falls on the frame boundary, with no gap and no remainder of the
    // old position mixed in.
    EXPECT_FLOAT_EQ(Left(out, 6 * kFramesPerTick - 1), float(6 * kFramesPerTick - 1) / 32768);
    EXPECT_FLOAT_EQ(Left(out, 6 * kFramesPerTick), float(Frames(0.5)) / 32768);
    // The stopped voice fades out over 5 ms under the new start.
    constexpr size_t release = kMixRate / 200;
    // Samples before this one also carry the fading voice, so the new start at 0.25 s can first be
    // compared exactly here, `release` samples in.
    EXPECT_FLOAT_EQ(Left(out, 9 * kFramesPerTick + release), float(Frames(0.25) + release) / 32768);
}

TEST(AudioSourceTest, SourcesMixToTheSumOfTheirSamplesClipped) {
    AudioRig rig;
    AudioSource& a = rig.AddSource(ConstantClip(0.2, 0.6f, -0.3f));
    AudioSource& b = rig.AddSource(ConstantClip(0.2, 0.7f, -0.5f));
    b.volume = 0.5f;
    a.Play();
    b.Play();
    rig.runtime().Step();
    a.PlayOneShot(ConstantClip(0.05, 0.4f, -0.6f), 0.5f);
    rig.runtime().RunFrames(20);

    const WavData out = rig.Finish();
    // Left is 0.6 + 0.7 * 0.5 = 0.95 and right is -0.3 - 0.5 * 0.5 = -0.55.
    EXPECT_NEAR(Left(out, 0), 0.95f, kWavStep);
    EXPECT_NEAR(Right(out, 0), -0.55f, kWavStep);
    // The one-shot adds 0.4 * 0.5 = 0.2 on the left. The largest 16-bit sample is 32767 / 32768,
    // one step below 1.
    EXPECT_FLOAT_EQ(Left(out, kFramesPerTick), 1.0f - kWavStep);  // 1.15, clipped
    // -0.55 - 0.6 * 0.5 = -0.85, which is within range and so stays unclipped.
    EXPECT_NEAR(Right(out, kFramesPerTick), -0.85f, kWavStep);
    EXPECT_NEAR(Left(out, kFramesPerTick + Frames(0.05)), 0.95f, kWavStep);  // the one-shot is over
    EXPECT_EQ(Left(out, Frames(0.2)), 0.0f);
}

TEST(AudioSourceTest, OneShotsCountAsPlayingAndStopEndsThem) {
    AudioRig rig;
    // The source has no clip of its own; a one-shot brings its own and still counts towards
    // isPlaying. Its 0.1 s lasts 6 frames.
    AudioSource& source = rig.AddSource(nullptr);
    source.PlayOneShot(ConstantClip(0.1, 0.5f, 0.5f));
    rig.runtime().RunFrames(5);
    EXPECT_TRUE(source.isPlaying());
    rig.runtime().Step();
    EXPECT_FALSE(source.isPlaying());

    source.PlayOneShot(ConstantClip(0.1, 0.5f, 0.5f));
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // No frame ran between the start and Stop, so the voice must be gone at once, without waiting
    // for a fade to be mixed.
    EXPECT_EQ(rig.audio().mixer().VoiceCount(), 0u);
}

TEST(AudioSourceTest, ALoopingSourceKeepsPlayingAndSwitchedOffFinishesItsPass) {
    AudioRig rig;
    AudioSource& source = rig.AddSource(ConstantClip(0.15, 0.5f, 0.5f));
    source.loop = true;
    source.Play();
    rig.runtime().RunFrames(60);
    EXPECT_TRUE(source.isPlaying());
    // 60 frames are 1 s: six whole passes of 0.15 s take 0.9 s, which leaves 0.1 s into the
    // seventh.
    EXPECT_NEAR(source.time(), 0.1, 1e-9);

    source.loop = false;  // the pass that began at 0.9 s ends at 1.05 s, on frame 63
    rig.runtime().RunFrames(2);
    EXPECT_TRUE(source.isPlaying());
    rig.runtime().Step();
    EXPECT_FALSE(source.isPlaying());
    rig.runtime().Step();

    const WavData out = rig.Finish();
    // The last sample of the finished pass is still at full level and the next one is silent, so
    // clearing loop neither cuts the pass short nor fades it.
    EXPECT_FLOAT_EQ(Left(out, Frames(1.05) - 1), 0.5f);
    EXPECT_FLOAT_EQ(Left(out, Frames(1.05)), 0.0f);
}

TEST(AudioSourceTest, PositionalVolumeFallsLinearlyToMaxDistanceAndPansWithTheXOffset) {
    struct Case {
        Vec2 offset;  // from the listener
        float blend;
        float left, right;
    };
    // With maxDistance 10, an offset of 5 gives a gain of 1 - 5 / 10 = 0.5. An x offset also
    // lowers the far ear: at {5, 0} the right keeps 0.5 and the left gets half of that, 0.25. The
    // blend mixes this with the plain sound, so a blend of 0.5 at {0, 5} gives (1 + 0.5) / 2 =
    // 0.75, and a blend of 0 ignores distance altogether.
    const Case cases[] = {
        {{0, 0}, 1, 1, 1},         {{0, 5}, 1, 0.5f, 0.5f}, {{0, -10}, 1, 0, 0},
        {{0, 15}, 1, 0, 0},        {{5, 0}, 1, 0.25f, 0.5f}, {{-5, 0}, 1, 0.5f, 0.25f},
        {{0, 5}, 0.5f, 0.75f, 0.75f}, {{0, 15}, 0, 1, 1},
    };
    // Off the origin, so gains computed from the source's absolute position would fail.
    const Vec2 listener{2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y << " blend " << c.blend);
        AudioRig rig;
        rig.audio().SetListener(listener);
        AudioSource& source = rig.AddSource(ConstantClip(0.1, 0.8f, 0.8f), listener + c.offset);
        source.spatialBlend = c.blend;
        source.maxDistance = 10;
        source.Play();
        rig.runtime().Step();
        const WavData out = rig.Finish();
        // Left is read at the first sample and right at the last, so the gains must hold from the
        // very start of the sound, with no ramp up to them.
        EXPECT_NEAR(Left(out, 0), 0.8f * c.left, kWavStep);
        EXPECT_NEAR(Right(out, kFramesPerTick - 1), 0.8f * c.right, kWavStep);
    }
}

TEST(AudioSourceTest, PositionalGainsFollowTheSourceEveryFrame) {
    AudioRig rig;
    AudioSource& source = rig.AddSource(ConstantClip(0.5, 0.8f, 0.8f));
    source.spatialBlend = 1;
    source.maxDistance = 10;
    source.Play();
    rig.runtime().Step();
    source.sceneObject().SetPosition({0, 5});
    rig.runtime().RunFrames(2);  // the gain ramps over one frame, then holds
    const WavData out = rig.Finish();
    EXPECT_NEAR(Left(out, 0), 0.8f, kWavStep);
    // The ramp from 0.8 to 0.4 fills the second recorded frame; the third must hold 0.4 from its
    // first sample to its last.
    EXPECT_NEAR(Left(out, 2 * kFramesPerTick), 0.4f, kWavStep);
    EXPECT_NEAR(Left(out, 3 * kFramesPerTick - 1), 0.4f, kWavStep);
}

TEST(AudioSourceTest, VolumeAndMuteApplyAtTheEndOfTheFrame) {
    AudioRig rig;
    AudioSource& source = rig.AddSource(ConstantClip(0.5, 0.8f, 0.8f));
    source.Play();
    rig.runtime().Step();
    source.volume = 0.5f;
    rig.runtime().RunFrames(2);
    source.mute = true;
    rig.runtime().RunFrames(2);
    // Mute only silences the output; the source goes on playing.
    EXPECT_TRUE(source.isPlaying());
    const WavData out = rig.Finish();
    // Both levels are read at the last sample of the second frame after the change, when any ramp
    // to the new gain is over.
    EXPECT_NEAR(Left(out, 3 * kFramesPerTick - 1), 0.4f, kWavStep);
    EXPECT_EQ(Left(out, 5 * kFramesPerTick - 1), 0.0f);
}

TEST(AudioSourceTest, SwitchingTheSourceOffStopsItsSound) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> switchOff;
    };
    const Case cases[] = {
        {"object deactivated", [](AudioSource& s) { s.sceneObject().SetActive(false); }},
        {"parent deactivated", [](AudioSource& s) { s.sceneObject().parent()->SetActive(false); }},
        {"source disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"source destroyed", [](AudioSource& s) { Destroy(s); }},
        {"object destroyed", [](AudioSource& s) { Destroy(s.sceneObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig;
        SceneObject& parent = rig.runtime().CreateObject("parent");
        AudioSource& source = rig.AddSource(ConstantClip(1, 0.5f, 0.5f), {}, &parent);
        // The loop and the 1 s one-shot both outlast the test, so the silence checked below can
        // only come from switching off.
        source.loop = true;
        source.Play();
        source.PlayOneShot(ConstantClip(1, 0.25f, 0.25f));
        rig.runtime().Step();
        // Some cases destroy the source, after which the plain reference must not be used; the Ref
        // turns false once its target is gone.
        Ref<AudioSource> handle(source);
        c.switchOff(source);
        if (handle) {
            EXPECT_FALSE(handle->isPlaying());
        }
        // One frame of 1/60 s is longer than the 5 ms fade, so the fading voices are finished and
        // released within it.
        rig.runtime().Step();
        EXPECT_EQ(rig.audio().mixer().VoiceCount(), 0u);
        const WavData out = rig.Finish();
        // Loop and one-shot together reach 0.5 + 0.25 = 0.75, so the first sample after switching
        // off must already be lower.
        EXPECT_LT(Left(out, kFramesPerTick), 0.75f);  // fading out over 5 ms rather than cut
        EXPECT_EQ(Left(out, kFramesPerTick + kMixRate / 200), 0.0f);
    }
}

TEST(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsSwitchedOn) {
    AudioRig rig;
    // Built by hand because AddSource turns playOnAwake off. The object is inactive while the
    // component is added, which leaves time to set the clip before the first switch-on.
    SceneObject& object = rig.runtime().CreateObject("music");
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = ConstantClip(1, 0.5f, 0.5f);
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    rig.runtime().RunFrames(6);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    // Six frames had played, so a source that resumed would read 0.1 s here; switching on starts
    // the clip from the beginning.
    EXPECT_EQ(source.time(), 0.0);
}

TEST(AudioSourceTest, PlayingASwitchedOffSourceIsIgnoredWithAWarning) {
    AudioRig rig;
    AudioSource& source = rig.AddSource(ConstantClip(1, 0.5f, 0.5f));
    source.SetEnabled(false);
    // Captures from here on, so that both warnings come from the two calls below.
    LogCapture log;
    source.Play();
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, source.DebugName() + ": Play on a source that is switched off is ignored"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, source.DebugName() + ": PlayOneShot on a source that is switched off is ignored"));
}

TEST(AudioSourceTest, PlayingWithoutAnAudioModuleIsAnExplicitError) {
    // A bare Runtime, since AudioRig would add the module whose absence is tested. The error must
    // come from Play itself and name the source.
    Runtime runtime;
    auto& source = runtime.CreateObject("lonely").AddComponent<AudioSource>();
    source.clip = ConstantClip(1, 0.5f, 0.5f);
    try {
        source.Play();
        ADD_FAILURE() << "played without a mixer";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), source.DebugName() + ": the runtime has no AudioModule to play through");
    }
}

}  // namespace
}  // namespace engine
