/*
 * Checks a stereo mixer by pulling frames out of it and comparing them with clips whose samples
 * are known in advance. A test typically starts a voice with Play, takes output through MixFrames,
 * then asks about the voice by the id that Play returned. The last tests use Advance instead,
 * which turns elapsed seconds into frames and can also feed a recorder. Positions and delays go to
 * the mixer in seconds while the tests reason in frames, so Seconds links the two. No mixer is
 * shared between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TempDir.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"
#include "platform/audio/WavRecorder.h"

namespace engine {
namespace {

// The cast comes before the division, so the result keeps its fraction; at 44100 Hz, 735 frames
// give 1/60 s.
double Seconds(size_t frames) { return double(frames) / kMixRate; }

// Left rises (i + 1) / 1000 frame by frame, right is its negation: every frame is recognisable.
std::shared_ptr<const SampleBuffer> Ramp(size_t frames) {
    std::vector<float> s;
    // Frame 0 is 0.001 and frame 99 is 0.1, so a sample read from the output tells which clip
    // frame it came from: value times 1000, minus 1.
    for (size_t i = 0; i < frames; ++i) s.insert(s.end(), {float(i + 1) / 1000, -float(i + 1) / 1000});
    return std::make_shared<const SampleBuffer>(std::move(s));
}

std::shared_ptr<const SampleBuffer> Constant(size_t frames, float left, float right) {
    std::vector<float> s;
    for (size_t i = 0; i < frames; ++i) s.insert(s.end(), {left, right});
    return std::make_shared<const SampleBuffer>(std::move(s));
}

// Mixes `frames` frames in calls of at most `chunk` frames, as an audio callback would.
std::vector<float> MixFrames(Mixer& mixer, size_t frames, size_t chunk = 64) {
    // Samples are interleaved left, right, hence two floats per frame here and the doubled offset
    // below.
    std::vector<float> out(frames * 2);
    // The last call gets only what is left: 100 frames in chunks of 64 become calls of 64 and 36.
    // Zero frames make no call at all.
    for (size_t at = 0; at < frames; at += chunk) mixer.Mix(out.data() + at * 2, std::min(chunk, frames - at));
    return out;
}

float Left(const std::vector<float>& out, size_t frame) { return out[frame * 2]; }

TEST(MixerTest, VoiceEndsExactlyWhenItsLengthHasPlayed) {
    constexpr size_t length = 100;
    // Only 99 frames are asked for first, so chunks of 99 and 100 both become one call, while 1, 7
    // and 64 split it. Where the calls fall must not change when the voice ends.
    for (size_t chunk : {1, 7, 64, 99, 100}) {
        SCOPED_TRACE(chunk);
        Mixer mixer;
        const auto clip = Ramp(length);
        const VoiceId id = mixer.Play(clip);
        const auto out = MixFrames(mixer, length - 1, chunk);
        EXPECT_TRUE(mixer.IsPlaying(id));
        EXPECT_DOUBLE_EQ(mixer.Position(id), Seconds(length - 1));
        for (size_t i = 0; i < length - 1; ++i) ASSERT_FLOAT_EQ(Left(out, i), clip->Samples()[2 * i]) << i;

        // The one remaining frame must still be heard, and the voice must be gone as soon as the
        // call that mixed it returns.
        const auto last = MixFrames(mixer, 1);
        EXPECT_FLOAT_EQ(Left(last, 0), clip->Samples()[2 * (length - 1)]);
        EXPECT_FALSE(mixer.IsPlaying(id));
        EXPECT_EQ(mixer.VoiceCount(), 0u);
    }
}

TEST(MixerTest, VoiceEndsInsideALongerMixAndLeavesSilence) {
    Mixer mixer;
    // Starting at frame 40 leaves 60 frames: output frame 0 is clip frame 40 (0.041), output frame
    // 59 is clip frame 99 (0.1), and silence follows from frame 60.
    const VoiceId id = mixer.Play(Ramp(100), {.startPosition = Seconds(40)});
    const auto out = MixFrames(mixer, 100, 100);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_FLOAT_EQ(Left(out, 0), 0.041f);
    EXPECT_FLOAT_EQ(Left(out, 59), 0.1f);
    for (size_t i = 60; i < 100; ++i) ASSERT_EQ(Left(out, i), 0.0f) << i;
}

TEST(MixerTest, DelayedVoiceStartsOnTheExactFrame) {
    for (size_t delay : {1, 37, 64, 735}) {
        SCOPED_TRACE(delay);
        Mixer mixer;
        const VoiceId id = mixer.Play(Ramp(50), {.startDelay = Seconds(delay)});
        // Exactly the delay is mixed, the last call being shortened to fit (37 is 10, 10, 10, 7),
        // so the next call must open with the clip's first frame. Until then the voice counts as
        // playing, with its position held at 0.
        const auto waiting = MixFrames(mixer, delay, 10);
        EXPECT_TRUE(mixer.IsPlaying(id));
        EXPECT_EQ(mixer.Position(id), 0.0);
        for (size_t i = 0; i < delay; ++i) ASSERT_EQ(Left(waiting, i), 0.0f) << i;
        const auto playing = MixFrames(mixer, 50, 10);
        EXPECT_FLOAT_EQ(Left(playing, 0), 0.001f);
        EXPECT_FLOAT_EQ(Left(playing, 49), 0.05f);
        EXPECT_FALSE(mixer.IsPlaying(id));
    }
}

TEST(MixerTest, SettingThePositionMovesPlayback) {
    Mixer mixer;
    const VoiceId id = mixer.Play(Ramp(1000));
    // Some frames are played first, so the jump is made by a voice already under way.
    MixFrames(mixer, 10);
    mixer.SetPosition(id, Seconds(500));
    EXPECT_DOUBLE_EQ(mixer.Position(id), Seconds(500));
    EXPECT_FLOAT_EQ(Left(MixFrames(mixer, 1), 0), 0.501f);

    mixer.SetPosition(id, Seconds(1000));  // the end of a one-shot clip ends it
    EXPECT_FALSE(mixer.IsPlaying(id));
    // The id of an ended voice can still be queried and reads as position 0.
    EXPECT_EQ(mixer.Position(id), 0.0);
}

TEST(MixerTest, PositionSetWhileDelayedIsWherePlaybackBegins) {
    Mixer mixer;
    const VoiceId id = mixer.Play(Ramp(1000), {.startDelay = Seconds(20)});
    // Moving the position does not cancel the delay: output frames 0 to 19 stay silent and frame
    // 20 is clip frame 300, or 0.301. All 21 frames fit in one Mix call, so the start falls inside
    // a call, not at its edge.
    mixer.SetPosition(id, Seconds(300));
    const auto out = MixFrames(mixer, 21);
    EXPECT_EQ(Left(out, 19), 0.0f);
    EXPECT_FLOAT_EQ(Left(out, 20), 0.301f);
}

TEST(MixerTest, LoopingPositionWraps) {
    Mixer mixer;
    // Positions beyond the end of a looping clip wrap by its length: 250 becomes 50 here, and 130
    // becomes 30 below, whose sample is 0.031. On a one-shot clip the same positions would end the
    // voice.
    const VoiceId id = mixer.Play(Ramp(100), {.loop = true, .startPosition = Seconds(250)});
    EXPECT_DOUBLE_EQ(mixer.Position(id), Seconds(50));
    mixer.SetPosition(id, Seconds(130));
    EXPECT_FLOAT_EQ(Left(MixFrames(mixer, 1), 0), 0.031f);
}

TEST(MixerTest, VoicesMixToTheSumOfTheirSamplesClipped) {
    Mixer mixer;
    mixer.Play(Constant(10, 0.6f, -0.3f));
    mixer.Play(Constant(10, 0.7f, -0.5f), {.volume = 0.5f});
    // Volume scales both sides and gains scale each side separately, so this voice adds 0.4 on the
    // left but only -0.2 on the right. The left sum of 1.35 is clipped to 1, while the right sum
    // of -0.75 passes unchanged.
    mixer.Play(Constant(10, 0.4f, -0.4f), {.gains = {1.0f, 0.5f}});
    const auto out = MixFrames(mixer, 10);
    for (size_t i = 0; i < 10; ++i) {
        ASSERT_FLOAT_EQ(out[2 * i], 1.0f) << "0.6 + 0.35 + 0.4 clips";
        ASSERT_FLOAT_EQ(out[2 * i + 1], -0.3f - 0.25f - 0.2f) << i;
    }
    // The first three voices ended with their tenth frame, so only these two sound: -1.8 clips to
    // -1.
    mixer.Play(Constant(1, -0.9f, -0.9f));
    mixer.Play(Constant(1, -0.9f, -0.9f));
    const auto low = MixFrames(mixer, 1);
    EXPECT_EQ(low[0], -1.0f);
}

TEST(MixerTest, GainChangesRampOverOneMixThenHold) {
    Mixer mixer;
    const VoiceId id = mixer.Play(Constant(1000, 0.5f, 0.5f), {.loop = true});
    MixFrames(mixer, 10);
    mixer.SetGains(id, StereoGains::Pan(-1));
    // The chunk is raised to 100 so that the whole ramp lies in one Mix call; the default of 64
    // would finish it sooner. Right falls as 0.5 * (1 - (i + 1) / 100): 0.495 at frame 0 and 0 at
    // frame 99.
    const auto ramp = MixFrames(mixer, 100, 100);
    EXPECT_FLOAT_EQ(ramp[0], 0.5f);
    EXPECT_NEAR(ramp[1], 0.495f, 1e-6) << "right starts falling from full";
    EXPECT_NEAR(ramp[2 * 99 + 1], 0.0f, 1e-5);
    // The next call must hold the target exactly, with no rounding left over from the ramp, hence
    // the exact comparisons.
    const auto held = MixFrames(mixer, 10);
    EXPECT_EQ(held[0], 0.5f);
    EXPECT_EQ(held[1], 0.0f);
}

// Panning only lowers the side turned away from and never boosts the other: 0.5 gives left 0.5 and
// right 1. Values outside -1 to 1 are clamped, so 3 acts like 1.
TEST(MixerTest, PanKeepsTheCentreAtFullLevel) {
    EXPECT_EQ(StereoGains::Pan(0), (StereoGains{1, 1}));
    EXPECT_EQ(StereoGains::Pan(-1), (StereoGains{1, 0}));
    EXPECT_EQ(StereoGains::Pan(0.5f), (StereoGains{0.5f, 1}));
    EXPECT_EQ(StereoGains::Pan(3), (StereoGains{0, 1}));
}

TEST(MixerTest, LoopingVoiceRepeatsSeamlessly) {
    constexpr size_t length = 100;
    Mixer mixer;
    const auto clip = Ramp(length);
    const VoiceId id = mixer.Play(clip, {.loop = true, .startPosition = Seconds(30)});
    // 2517 frames cross the seam 25 times, and since 37 does not divide 100 the seam falls at
    // varying places within the calls. The voice ends at (2517 + 30) % 100 = frame 47.
    const size_t frames = length * 25 + 17;
    const auto out = MixFrames(mixer, frames, 37);
    for (size_t i = 0; i < frames; ++i) ASSERT_EQ(Left(out, i), clip->Samples()[2 * ((i + 30) % length)]) << i;
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_DOUBLE_EQ(mixer.Position(id), Seconds((frames + 30) % length));

    // With 53 frames left in the current pass, one more clip length is enough to reach the end and
    // stop there.
    mixer.SetLoop(id, false);
    MixFrames(mixer, length);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(MixerTest, StoppedAndEmptyVoicesAreSilent) {
    Mixer mixer;
    const VoiceId stopped = mixer.Play(Ramp(100));
    // Looping must not keep a clip without frames alive, since it could never produce a sample.
    const VoiceId empty = mixer.Play(std::make_shared<const SampleBuffer>(), {.loop = true});
    const VoiceId pastEnd = mixer.Play(Ramp(100), {.startPosition = 1.0});
    // Stopped before anything was mixed, this voice has no sound to fade, so the output must be
    // zero from the first frame.
    mixer.Stop(stopped);
    EXPECT_FALSE(mixer.IsPlaying(stopped));
    EXPECT_FALSE(mixer.IsPlaying(empty));
    EXPECT_FALSE(mixer.IsPlaying(pastEnd));
    EXPECT_NE(stopped, empty);
    for (float s : MixFrames(mixer, 10)) ASSERT_EQ(s, 0.0f);
}

// Stopping mid-sound fades out over 5 ms instead of cutting the waveform, which would click;
// to callers the voice has ended at once.
TEST(MixerTest, StoppingASoundingVoiceFadesItOutWithoutAJump) {
    // Whole-number division: 44100 / 200 gives 220 frames.
    constexpr size_t release = kMixRate / 200;
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "StopAll" : "Stop");
        Mixer mixer;
        const VoiceId id = mixer.Play(Constant(kMixRate, 0.5f, 0.5f));
        MixFrames(mixer, 100);
        all ? mixer.StopAll() : mixer.Stop(id);
        EXPECT_FALSE(mixer.IsPlaying(id));
        EXPECT_EQ(mixer.VoiceCount(), 0u);

        const std::vector<float> out = MixFrames(mixer, release + 50);
        // Starting from the level held before the stop makes the first faded frame count as a step
        // too. Each frame must fall, by at most 0.5 / 220 (about 0.0023) plus one percent for
        // rounding, which rules out both a cut and a plateau.
        float previous = 0.5f;
        for (size_t frame = 0; frame < release; ++frame) {
            ASSERT_LT(Left(out, frame), previous) << frame;
            ASSERT_LT(previous - Left(out, frame), 0.5f / float(release) * 1.01f) << frame;
            previous = Left(out, frame);
        }
        for (size_t frame = release; frame < release + 50; ++frame) ASSERT_EQ(Left(out, frame), 0.0f) << frame;
    }
}

// A frame count and frame time that together make one second.
struct ClockCase {
    int frames;
    double seconds;
};

TEST(MixerTest, AdvanceMixesExactlyTheElapsedTime) {
    // At 144 steps a second each step is 306.25 mixer frames, so the fraction has to carry over
    // between calls: dropping it would lose 36 frames in a second.
    for (const ClockCase c : {ClockCase{60, 1.0 / 60}, {30, 1.0 / 30}, {144, 1.0 / 144}, {50, 0.02}, {3, 1.0 / 3}}) {
        SCOPED_TRACE(c.frames);
        Mixer mixer;
        size_t total = 0;
        for (int i = 0; i < c.frames; ++i) total += mixer.Advance(c.seconds);
        EXPECT_EQ(total, size_t(kMixRate));
    }
}

TEST(MixerTest, HeadlessClipEndsAtTheSameFrameAsTheClock) {
    Mixer mixer;
    const VoiceId id = mixer.Play(Ramp(735 * 3));  // three 1/60 s frames long
    mixer.Advance(1.0 / 60);
    mixer.Advance(1.0 / 60);
    EXPECT_TRUE(mixer.IsPlaying(id));
    mixer.Advance(1.0 / 60);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(MixerTest, RecorderReceivesEverythingAdvanceMixes) {
    testsupport::TempDir dir;
    const auto path = dir.path() / "session.wav";
    Mixer mixer;
    auto recorder = std::make_shared<WavRecorder>(path, kMixRate, kMixChannels);
    mixer.SetRecorder(recorder);
    mixer.Play(Ramp(100));
    // One second is advanced though the clip lasts 100 frames, so the silence after it must be
    // recorded as well.
    for (int i = 0; i < 60; ++i) mixer.Advance(1.0 / 60);
    mixer.SetRecorder(nullptr);
    // The test still holds the recorder, so it is closed explicitly before the file is read back.
    recorder->Close();

    const WavData wav = WavFile::Read(path);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, kMixRate);
    ASSERT_EQ(wav.Frames(), size_t(kMixRate));
    EXPECT_NEAR(wav.samples[0], 0.001, 1e-4);
    EXPECT_NEAR(wav.samples[1], -0.001, 1e-4);
    EXPECT_NEAR(wav.samples[2 * 99], 0.1, 1e-4);
    EXPECT_EQ(wav.samples[2 * 100], 0.0f);
}

}  // namespace
}  // namespace engine
