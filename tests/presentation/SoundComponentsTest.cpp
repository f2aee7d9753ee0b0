/*
 * Checks the sound-making components by what reaches a real SoundManager's pool of audio sources.
 * The fixture builds the store, runtime and manager; each test then adds a component, triggers it
 * by a collision or a direct call, and steps frames. Audio runs on the same frame clock, so a
 * number of frames is a known stretch of a clip. Rounds that read the pool's front source stop it
 * afterwards, so that the next sound finds it free.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/SampleBuffer.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PlayerSettings.h"
#include "platform/ui/PointerEventData.h"
#include "presentation/sound/ButtonClick.h"
#include "presentation/sound/Impact.h"
#include "presentation/sound/LoopSource.h"
#include "presentation/sound/ManScream.h"
#include "presentation/sound/SoundEvent.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

namespace {

// Two floats per frame at kMixRate, so 2.0 seconds takes 4 * kMixRate floats. The cast comes
// before the doubling, which keeps the count even for fractional lengths.
SoundManager::Clip MakeClip(const std::string& name, double seconds) {
    std::vector<float> samples(size_t(seconds * kMixRate) * 2, 0.1f);
    return SoundManager::Clip(name, std::make_shared<const AudioClip>(name, SampleBuffer(std::move(samples))));
}

// A sound manager over a frame-clocked audio output and a physics world, on a fresh store.
class SoundComponentsTest : public testing::Test {
protected:
    // The store is made current before the manager exists, and the fixed seed makes random clip
    // picks repeat from run to run.
    SoundComponentsTest() {
        PlayerSettings::SetCurrent(&settings);
        Random::Seed(3);
        runtime.AddModule<AudioModule>(AudioModule::Output::FrameClock);
        runtime.AddModule<PhysicsWorld>();
        manager = &runtime.CreateObject("SoundManager").AddComponent<SoundManager>();
    }
    // Clears the global pointer while the store still exists, since members are destroyed after
    // this body.
    ~SoundComponentsTest() override { PlayerSettings::SetCurrent(nullptr); }

    // Adding 0.5 rounds to the nearest frame, so 0.9 seconds is 54 frames even if the product
    // falls just short.
    void RunSeconds(double seconds) { runtime.RunFrames(int64_t(seconds * 60 + 0.5)); }

    // Sources of the pool that are playing, with their clips' names.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        // A playing source without a clip adds an empty name, so the size of the result still
        // counts what sounds.
        for (const Ref<AudioSource>& source : manager->asPool)
            if (source && source->isPlaying()) names.push_back(source->clip ? source->clip->name() : "");
        return names;
    }

    // Declared ahead of settings, whose path is built from it.
    testsupport::TempDir dir;
    PlayerSettings settings{dir.path() / "settings.db"};
    Runtime runtime;
    SoundManager* manager = nullptr;
    SoundManager::Clip thud = MakeClip("thud", 2.0);
};

TEST_F(SoundComponentsTest, ImpactThudsForItsLayersAtItsSpeedOverMaxForce) {
    struct Case {
        const char* name;
        int wallLayer;
        float speed;
        bool heard;
    };
    const Case cases[] = {
        {"a wall of its layers at 4 m/s", 9, 4, true},
        {"a wall of another layer", 3, 4, false},
        {"slower than minForce", 9, 0.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& wall = runtime.CreateObject("Wall");
        wall.SetLayer(c.wallLayer);
        wall.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
        wall.AddComponent<BoxCollider2D>().SetSize({4, 0.5f});

        SceneObject& ball = runtime.CreateObject("Ball");
        ball.SetPosition({0, 1});
        Rigidbody2D& body = ball.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0);
        // The speed is read once the contact is solved, so the ball bounces back to keep it.
        CircleCollider2D& round = ball.AddComponent<CircleCollider2D>();
        round.SetRadius(0.25f);
        round.SetMaterial({.friction = 0, .bounciness = 1});
        Impact& impact = ball.AddComponent<Impact>();
        // One bit per layer: 1 << 9 admits the wall on layer 9 and leaves out the one on layer 3.
        impact.lm.value = 1 << 9;
        impact.minForce = 1;
        // The volume is speed over maxForce, so 4 m/s gives 4 / 8 = 0.5.
        impact.maxForce = 8;
        impact.clip = thud;
        body.SetVelocity({0, -c.speed});

        // In 1.5 seconds even the 0.8 m/s ball could cover 1.2 units, more than its starting
        // height of 1, so its silence is not a missed contact. The 2.0 second thud is still
        // sounding when checked.
        runtime.RunFrames(90);
        AudioSource& source = *manager->asPool.front();
        EXPECT_EQ(source.isPlaying(), c.heard);
        if (c.heard) {
            EXPECT_EQ(source.clip->name(), "thud");
            EXPECT_NEAR(source.volume, c.speed / 8, 0.02f);
        }
        source.Stop();
        runtime.Destroy(wall);
        runtime.Destroy(ball);
        runtime.Step();
    }
}

TEST_F(SoundComponentsTest, LoopSourceLoopsUntilStoppedThenPlaysOutItsLastSecond) {
    struct Case {
        const char* name;
        bool byDisabling;
    };
    for (const Case c : {Case{"_stop", false}, Case{"disabled", true}}) {
        SCOPED_TRACE(c.name);
        SceneObject& object = runtime.CreateObject("Loop");
        LoopSource& loop = object.AddComponent<LoopSource>();
        loop.clip = MakeClip("hum", 3.0);
        runtime.Step();
        ASSERT_TRUE(loop.audioSource);
        // Kept as a plain pointer because the component drops its own reference on stopping, while
        // the source plays on.
        AudioSource* source = loop.audioSource;
        EXPECT_TRUE(source->loop);
        // One second past the end of the 3 second clip, so a source that did not loop would be
        // silent.
        RunSeconds(4);
        EXPECT_TRUE(source->isPlaying()) << "wrapped to the start";

        if (c.byDisabling) loop.SetEnabled(false);
        else loop._stop();
        EXPECT_FALSE(loop.audioSource);
        EXPECT_FALSE(source->loop);
        // The loop had wrapped to about 1.0; stopping moves it to 3.0 - 1.0 = 2.0, leaving one
        // second to play.
        EXPECT_NEAR(source->time(), 2.0, 0.02);
        RunSeconds(0.9);
        EXPECT_TRUE(source->isPlaying());
        RunSeconds(0.2);
        EXPECT_FALSE(source->isPlaying());
        runtime.Destroy(object);
        runtime.Step();
    }
}

TEST_F(SoundComponentsTest, ManScreamNeverScreamsOverItsOwnScream) {
    SceneObject& man = runtime.CreateObject("Man");
    ManScream& scream = man.AddComponent<ManScream>();
    scream.screamClips = {MakeClip("aaah", 1.0), MakeClip("eeek", 1.0)};

    scream._scream();
    ASSERT_TRUE(scream.audioSource);
    AudioSource* first = scream.audioSource;
    RunSeconds(0.5);
    scream._scream();
    EXPECT_EQ(scream.audioSource.get(), first);
    EXPECT_EQ(Playing().size(), 1u) << "no second scream while the first plays";
    EXPECT_NEAR(first->time(), 0.5, 0.02) << "not restarted";

    RunSeconds(0.6);
    ASSERT_FALSE(first->isPlaying());
    // The kept source is free again, and the pool lends it to another sound: that is not a scream.
    ASSERT_EQ(manager->PlaySfx(thud, 0, 1, false), first);
    // The component still refers to the first source, which is playing, but with another clip.
    // Testing isPlaying alone would swallow this scream.
    scream._scream();
    ASSERT_TRUE(scream.audioSource);
    EXPECT_NE(scream.audioSource.get(), first);
    EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(SoundComponentsTest, SoundEventPlaysOneOfItsClipsWhileEffectsAreOn) {
    SoundEvent& event = runtime.CreateObject("Event").AddComponent<SoundEvent>();
    event.clips = {MakeClip("a", 1.0), MakeClip("b", 1.0)};
    std::vector<std::string> heard;
    // With even odds, 12 draws miss one of two clips about once in 2048 runs, and the fixed seed
    // makes the outcome repeat.
    for (int i = 0; i < 12; ++i) {
        event._Play();
        ASSERT_EQ(Playing().size(), 1u);
        heard.push_back(Playing().front());
        // Without this stop the next round would find two sources playing.
        manager->asPool.front()->Stop();
    }
    EXPECT_NE(std::find(heard.begin(), heard.end(), "a"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "b"), heard.end());

    manager->SetSfx(false);
    event._Play();
    EXPECT_TRUE(Playing().empty());
    manager->SetSfx(true);
    // Effects are on again, so the silence comes from the empty list alone.
    event.clips.clear();
    event._Play();
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundComponentsTest, ButtonClickPlaysItsOwnClipOrTheManagersClick) {
    manager->clickClip = MakeClip("click", 0.5);
    struct Case {
        const char* own;  // null: no clip of its own
        const char* heard;
    };
    for (const Case c : {Case{"ding", "ding"}, Case{nullptr, "click"}}) {
        SCOPED_TRACE(c.heard);
        ButtonClick& button = runtime.CreateObject("Button").AddComponent<ButtonClick>();
        if (c.own) button.sfxClip = MakeClip(c.own, 0.5);
        PointerEventData click;
        button.OnPointerClick(click);
        ASSERT_EQ(Playing().size(), 1u);
        EXPECT_EQ(Playing().front(), c.heard);
        AudioSource& source = *manager->asPool.front();
        EXPECT_FLOAT_EQ(source.volume, 1);
        EXPECT_FALSE(source.loop);
        source.Stop();
    }
}

}  // namespace
