/*
 * Tests the sound manager by itself: its stored on/off settings, background music with fades and a
 * volume share, and the pool that plays effects. Tracks and fades advance with frames, so tests
 * step the runtime between calls; what must happen at once is checked before any step. Music is
 * read through bgSource, and effects through the source pointers that the play calls return, where
 * null means refused. Full music volume is 0.3, and the ratio scales it.
 */
#include "presentation/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/SampleBuffer.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/store/PlayerSettings.h"

using namespace engine;

namespace {

// The name goes into the AudioClip as well, which is where MusicName() reads it back.
SoundManager::Clip MakeClip(const std::string& name, double seconds) {
    std::vector<float> samples(size_t(seconds * kMixRate) * 2, 0.1f);
    return SoundManager::Clip(name, std::make_shared<const AudioClip>(name, SampleBuffer(std::move(samples))));
}

class SoundManagerTest : public testing::Test {
protected:
    // The empty store is made current before the manager is added, so the manager starts on this
    // test's own settings.
    SoundManagerTest() {
        PlayerSettings::SetCurrent(&settings);
        Random::Seed(7);
        runtime.AddModule<AudioModule>(AudioModule::Output::FrameClock);
        manager = &runtime.CreateObject("SoundManager").AddComponent<SoundManager>();
    }
    ~SoundManagerTest() override { PlayerSettings::SetCurrent(nullptr); }

    void RunSeconds(double seconds) { runtime.RunFrames(int64_t(seconds * 60 + 0.5)); }
    // Empty when no music source is held; a held source is taken to have a clip.
    std::string MusicName() const { return manager->bgSource ? manager->bgSource->clip->name() : ""; }

    testsupport::TempDir dir;
    PlayerSettings settings{dir.path() / "settings.db"};
    Runtime runtime;
    SoundManager* manager = nullptr;
    SoundManager::Clip pop = MakeClip("pop", 1.0);
    SoundManager::Clip trackA = MakeClip("a", 1.0);
    SoundManager::Clip trackB = MakeClip("b", 1.0);
};

TEST_F(SoundManagerTest, FreshStoreReadsEverySettingOn) {
    EXPECT_TRUE(manager->sfx());
    EXPECT_TRUE(manager->music());
    EXPECT_TRUE(manager->vibration());
    EXPECT_TRUE(manager->notifi());
    // A missing key reads as on, and reading does not write the default back.
    EXPECT_FALSE(settings.Has("sfx"));
}

TEST_F(SoundManagerTest, SettersStoreOneForOffAndRaiseTheirEvent) {
    SoundManager& m = *manager;
    struct Case {
        const char* key;
        std::function<void(bool)> set;
        std::function<bool()> get;
        Gen* event;  // null: the setter raises nothing
    };
    const Case cases[] = {
        {"sfx", [&](bool on) { m.SetSfx(on); }, [&] { return m.sfx(); }, &m.sfxOnOff},
        {"music", [&](bool on) { m.SetMusic(on); }, [&] { return m.music(); }, &m.musicOnOff},
        {"vibration", [&](bool on) { m.SetVibration(on); }, [&] { return m.vibration(); }, &m.vibrationOnOff},
        {"notifi", [&](bool on) { m.SetNotifi(on); }, [&] { return m.notifi(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int raised = 0;
        Gen::Token token = c.event ? c.event->Subscribe([&raised] { ++raised; }) : 0;
        c.set(false);
        // Stored values are inverted: 1 is off and 0 is on. The default of -1 tells a missing key
        // from either.
        EXPECT_EQ(settings.GetInt(c.key, -1), 1);
        EXPECT_FALSE(c.get());
        c.set(true);
        EXPECT_EQ(settings.GetInt(c.key, -1), 0);
        EXPECT_TRUE(c.get());
        EXPECT_EQ(raised, c.event ? 2 : 0);
        // The handler refers to raised, which ends with this round, so it must not stay
        // subscribed.
        if (c.event) c.event->Unsubscribe(token);
    }
}

TEST_F(SoundManagerTest, MusicOffStopsAtOnceAndOnRestartsWithAFadeIn) {
    manager->PlayBGMusics({trackA});
    // Long enough for the fade-in to finish, and short of the 1.0 second track's end.
    RunSeconds(0.5);
    ASSERT_TRUE(manager->bgSource);
    AudioSource* playing = manager->bgSource;
    EXPECT_FLOAT_EQ(playing->volume, 0.3f);

    // No frame runs before the next two checks, so the stop cannot be left to a fade.
    manager->SetMusic(false);
    EXPECT_FALSE(manager->bgSource);
    EXPECT_FALSE(playing->isPlaying());
    RunSeconds(0.5);
    EXPECT_FALSE(playing->isPlaying());

    manager->SetMusic(true);
    // These 9 frames end inside the fade, which is over by 0.35 seconds.
    RunSeconds(0.15);
    ASSERT_TRUE(manager->bgSource);
    EXPECT_TRUE(manager->bgSource->isPlaying());
    EXPECT_GT(manager->bgSource->volume, 0.0f);
    EXPECT_LT(manager->bgSource->volume, 0.3f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(manager->bgSource->volume, 0.3f);
}

TEST_F(SoundManagerTest, MusicSettingOffStartsNoPlaylist) {
    manager->SetMusic(false);
    manager->PlayBGMusics({trackA});
    RunSeconds(0.5);
    EXPECT_FALSE(manager->bgSource);
    // The list asked for while music was off has been kept, and this starts it.
    manager->SetMusic(true);
    RunSeconds(0.5);
    EXPECT_EQ(MusicName(), "a");
}

TEST_F(SoundManagerTest, TwoTracksAlternate) {
    manager->PlayBGMusics({trackA, trackB});
    // Starting 0.1 seconds in puts the later samples, one track length apart, inside successive
    // tracks and away from the change-over.
    RunSeconds(0.1);
    const std::string first = MusicName();
    ASSERT_FALSE(first.empty());
    std::vector<std::string> heard{first};
    for (int i = 0; i < 4; ++i) {
        RunSeconds(1.0);
        heard.push_back(MusicName());
    }
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]) << "track " << i;
}

TEST_F(SoundManagerTest, OneTrackLoopsForEver) {
    manager->PlayBGMusics({trackA});
    // Three ends of the 1.0 second track go by.
    RunSeconds(3.5);
    ASSERT_TRUE(manager->bgSource);
    EXPECT_EQ(MusicName(), "a");
    EXPECT_TRUE(manager->bgSource->isPlaying());
    EXPECT_TRUE(manager->bgSource->loop);
    EXPECT_FLOAT_EQ(manager->bgSource->volume, 0.3f);
}

TEST_F(SoundManagerTest, ChangeMusicVolumeFadesToItsShareOfFullVolumeOnlyWhileMusicPlays) {
    manager->ChangeMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(manager->ratio, 1) << "nothing stored without music";

    manager->PlayBGMusics({trackA});
    RunSeconds(0.5);
    ASSERT_FLOAT_EQ(manager->bgSource->volume, 0.3f);
    manager->ChangeMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(manager->ratio, 0.5f);
    RunSeconds(0.25);
    // 0.25 seconds at 0.3 per second takes off 0.075, leaving 0.225. The tolerance is just over
    // one frame's step, 0.3 / 60 = 0.005.
    EXPECT_NEAR(manager->bgSource->volume, 0.3f - 0.3f * 0.25f, 0.006f) << "0.3 volume units per second";

    // A fade under way is not replaced: the new ratio is stored but the volume goes on to 0.15.
    manager->ChangeMusicVolume(1);
    EXPECT_FLOAT_EQ(manager->ratio, 1);
    // Going from 0.3 to 0.15 takes 0.5 seconds, of which 0.25 have passed, so the fade ends within
    // this wait.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(manager->bgSource->volume, 0.15f);
    // The second wait shows that the stored ratio of 1 does not pull the volume up later.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(manager->bgSource->volume, 0.15f);
}

TEST_F(SoundManagerTest, DuckBgMusicSetsItsShareOfFullVolumeAtOnce) {
    manager->DuckBgMusic(0.5f);
    EXPECT_FALSE(manager->bgSource);

    manager->PlayBGMusics({trackA});
    RunSeconds(0.5);
    manager->DuckBgMusic(0.2f);
    // 0.2 * 0.3 = 0.06, with no frame between the call and the check.
    EXPECT_FLOAT_EQ(manager->bgSource->volume, 0.06f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(manager->bgSource->volume, 0.06f) << "the fade-in is over; nothing brings it back";
    manager->DuckBgMusic(1);
    EXPECT_FLOAT_EQ(manager->bgSource->volume, 0.3f);
}

TEST_F(SoundManagerTest, EffectsOffRefusesNewRequestsButLeavesPlayingSoundsAlone) {
    AudioSource* playing = manager->PlaySfx(pop, 0, 1, false);
    ASSERT_NE(playing, nullptr);
    manager->SetSfx(false);
    EXPECT_EQ(manager->PlaySfx(pop, 0, 1, false), nullptr);
    EXPECT_EQ(manager->PlayRndSfx({pop}), nullptr);
    EXPECT_EQ(manager->PlaySfxAPosition(pop, {1, 2}, 1, false, 10, 0), nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(playing->isPlaying());
}

TEST_F(SoundManagerTest, AFifthSoundOnABusyPoolOfFourAddsASource) {
    std::vector<AudioSource*> used;
    // All four start in the same frame and last 1.0 second, so none is free for the fifth.
    for (int i = 0; i < 4; ++i) used.push_back(manager->PlaySfx(pop, 0, 1, false));
    ASSERT_EQ(manager->asPool.size(), 4u);
    AudioSource* fifth = manager->PlaySfx(pop, 0, 1, false);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(manager->asPool.size(), 5u);
    for (AudioSource* source : used) EXPECT_NE(source, fifth);
    // All five have ended, so the next request takes the first free source, the front one, and the
    // pool keeps the size it grew to.
    RunSeconds(1.5);
    EXPECT_FALSE(fifth->isPlaying());
    EXPECT_EQ(manager->PlaySfx(pop, 0, 1, false), manager->asPool.front().get());
    EXPECT_EQ(manager->asPool.size(), 5u);
}

TEST_F(SoundManagerTest, EffectsTakeTheirSettings) {
    AudioSource* later = manager->PlaySfx(pop, 0.5f, 0.4f, true);
    ASSERT_NE(later, nullptr);
    EXPECT_FLOAT_EQ(later->volume, 0.4f);
    EXPECT_TRUE(later->loop);
    EXPECT_FLOAT_EQ(later->spatialBlend, 0);
    // A placed sound has spatialBlend 1, unlike the 0 of a plain effect, and its fifth argument
    // becomes maxDistance.
    AudioSource* placed = manager->PlaySfxAPosition(pop, {2, 3}, 1, false, 12, 0);
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->spatialBlend, 1);
    EXPECT_FLOAT_EQ(placed->maxDistance, 12);
    // An empty list gives null even with effects on.
    EXPECT_EQ(manager->PlayRndSfx({}), nullptr);
}

TEST_F(SoundManagerTest, ClearLoopSfxsStopsLoopingSourcesOnly) {
    AudioSource* looping = manager->PlaySfx(pop, 0, 1, true);
    AudioSource* once = manager->PlaySfx(pop, 0, 1, false);
    // Both sources play the same clip from the same frame, so loop is what tells them apart.
    manager->ClearLoopSfxs();
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_TRUE(once->isPlaying());
}

}  // namespace
