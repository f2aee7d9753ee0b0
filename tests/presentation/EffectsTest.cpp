/*
 * Drives the sound effect components and the settings switch through a real engine runtime,
 * checking what they do to audio sources and stored settings. The fixture supplies a temporary
 * settings store, audio and physics modules and a sound manager, built anew for each test. Tests
 * create scene objects, set their fields, then advance time with Step or RunFrames, since
 * collisions, rotations and fades are only seen as frames pass. Tables of cases share one runtime
 * within a test, so they destroy their objects and step once more before the next case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TempDir.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/SampleBuffer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PlayerSettings.h"
#include "presentation/sound/Glass.h"
#include "presentation/sound/OnOffSetting.h"
#include "presentation/sound/PlaySfx.h"
#include "presentation/sound/SlideSFX.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SwingSfx.h"

using namespace engine;

namespace {

class EffectsTest : public testing::Test {
protected:
    EffectsTest() {
        PlayerSettings::SetCurrent(&settings);
        runtime.AddModule<AudioModule>(AudioModule::Output::FrameClock);
        runtime.AddModule<PhysicsWorld>();
        manager = &runtime.CreateObject("SoundManager").AddComponent<SoundManager>();
    }
    // Runs before the members are destroyed, so the global pointer is cleared while settings still
    // exists.
    ~EffectsTest() override { PlayerSettings::SetCurrent(nullptr); }

    // Declaration order matters: settings opens a file inside dir, and the reverse order of
    // destruction takes down runtime first, then settings, then the directory.
    testsupport::TempDir dir;
    PlayerSettings settings{dir.path() / "settings.db"};
    Runtime runtime;
    SoundManager* manager = nullptr;
    // A constant signal of kMixRate * 4 samples, long enough that a source started early in a test
    // is still playing when it is checked.
    SoundManager::Clip clink{"clink", std::make_shared<const AudioClip>("clink", SampleBuffer(std::vector<float>(kMixRate * 4, 0.1f)))};
};

TEST_F(EffectsTest, GlassClinksLouderForFasterHitsAndNotAtAllBelowItsSpeed) {
    struct Case {
        float speed;
        bool heard;
        float volume;
    };
    // The loud case comes first, so the pool already holds a source when the quiet case reads
    // front().
    for (const Case c : {Case{10, true, 0.5f}, Case{3, false, 0}}) {
        SCOPED_TRACE(c.speed);
        SceneObject& glassObject = runtime.CreateObject("Glass");
        glassObject.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
        glassObject.AddComponent<BoxCollider2D>().SetSize({2, 0.5f});
        Glass& glass = glassObject.AddComponent<Glass>();
        glass.lm.value = 1;
        glass.contactClips = {clink};

        SceneObject& ball = runtime.CreateObject("Ball");
        ball.SetPosition({0, 1});
        Rigidbody2D& body = ball.AddComponent<Rigidbody2D>();
        // Without gravity the ball arrives at exactly the speed given by the case.
        body.SetGravityScale(0);
        ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
        body.SetVelocity({0, -c.speed});

        runtime.RunFrames(60);
        AudioSource& source = *manager->asPool.front();
        EXPECT_EQ(source.isPlaying(), c.heard);
        if (c.heard) {
            EXPECT_NEAR(source.volume, c.volume, 0.01f);
        }
        // The manager outlives the case, so a source left playing would make the silent case fail.
        source.Stop();
        runtime.Destroy(glassObject);
        runtime.Destroy(ball);
        runtime.Step();
    }
}

TEST_F(EffectsTest, SwingSfxTellsWhichWayItSwungThroughTheBottom) {
    struct Case {
        float from, to;
        int left, right;
    };
    // The bottom is at 180 degrees. Going 170 to 190 crosses it upwards and counts as left, the
    // reverse as right. 179.8 to 180.2 also crosses, but a move of 0.4 degrees is too small to
    // report, and 90 to 100 never gets there.
    const Case cases[] = {{170, 190, 1, 0}, {190, 170, 0, 1}, {179.8f, 180.2f, 0, 0}, {90, 100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        SceneObject& object = runtime.CreateObject("Swing");
        object.SetRotation(c.from);
        SwingSfx& swing = object.AddComponent<SwingSfx>();
        int left = 0, right = 0;
        swing.onLeft.AddListener([&] { ++left; });
        swing.onRight.AddListener([&] { ++right; });
        // Lets the component see the starting angle before the rotation changes, so the next step
        // has two angles to compare.
        runtime.Step();
        object.SetRotation(c.to);
        runtime.Step();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        runtime.Destroy(object);
        runtime.Step();
    }
}

TEST_F(EffectsTest, PlaySfxOncePlaysUntilStoppedAndTheRoutineLoopsASingleClip) {
    SceneObject& object = runtime.CreateObject("Sfx");
    // Kept inactive until the fields are set, so that activation sees autoPlay and loop.
    object.SetActive(false);
    PlaySfx& sfx = object.AddComponent<PlaySfx>();
    sfx.sfxs = {clink};
    sfx.autoPlay = true;
    sfx.loop = true;
    object.SetActive(true);

    sfx._playSfx1(0);
    // Keeps a plain pointer because _stopSfx1 empties tmp, and the source still has to be checked
    // afterwards.
    AudioSource* held = sfx.tmp;
    ASSERT_NE(held, nullptr);
    // A second call while the first sound is held must reuse it, taking no further source from the
    // pool.
    sfx._playSfx1(0);
    EXPECT_EQ(sfx.tmp.get(), held);
    EXPECT_EQ(manager->asPool.size(), 1u);
    sfx._stopSfx1();
    EXPECT_FALSE(held->isPlaying());
    EXPECT_FALSE(sfx.tmp);

    // The automatic routine starts late: no source after 15 frames, one by frame 25.
    runtime.RunFrames(15);
    EXPECT_FALSE(sfx.audioSource);
    runtime.RunFrames(10);
    ASSERT_TRUE(sfx.audioSource);
    EXPECT_TRUE(sfx.audioSource->loop);
    AudioSource* looping = sfx.audioSource;
    object.SetActive(false);
    EXPECT_FALSE(looping->isPlaying());
}

TEST_F(EffectsTest, SlideContactsRaiseTheVolumeByLessNearOneThenItFallsSilentButKeepsLooping) {
    SlideSFX& slide = runtime.CreateObject("Slide").AddComponent<SlideSFX>();
    slide.clip = clink;
    // The leading 0 is the volume before any contact, so the first difference is the full first
    // rise.
    std::vector<float> targets{0};
    for (int i = 0; i < 5; ++i) {
        slide.Play(1, 0.5f);
        targets.push_back(slide.targetVolume);
    }
    // Starts at 2 because comparing two successive rises takes three values.
    for (size_t i = 2; i < targets.size(); ++i)
        EXPECT_LT(targets[i] - targets[i - 1], targets[i - 1] - targets[i - 2]) << "contact " << i;
    EXPECT_LE(targets.back(), 1.0f);
    ASSERT_TRUE(slide.audioSource);
    AudioSource* source = slide.audioSource;

    // With no new contacts the target and the volume both fall to 0, yet the source keeps looping
    // silently; only disabling the component stops it and lets it go.
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(slide.targetVolume, 0);
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);

    slide.SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(slide.audioSource);
}

TEST_F(EffectsTest, SwitchesStoreTheirSettingExceptNotifications) {
    struct Case {
        ESetting setting;
        const char* key;  // null: nothing stored
    };
    const Case cases[] = {{ESetting::SOUND, "sfx"}, {ESetting::MUSIC, "music"}, {ESetting::HAPTIC, "vibration"},
                          {ESetting::NOTIFI, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.setting));
        // An empty store makes the switch start as on, whatever the previous case saved.
        settings.DeleteAll();
        SceneObject& onPicture = runtime.CreateObject("On");
        SceneObject& offPicture = runtime.CreateObject("Off");
        SceneObject& object = runtime.CreateObject("Switch");
        object.SetActive(false);
        OnOffSetting& toggle = object.AddComponent<OnOffSetting>();
        toggle.setting = c.setting;
        toggle.onObj = onPicture;
        toggle.offObj = offPicture;
        object.SetActive(true);
        EXPECT_TRUE(toggle.on);
        EXPECT_TRUE(onPicture.activeSelf());
        EXPECT_FALSE(offPicture.activeSelf());

        toggle._click();
        EXPECT_FALSE(toggle.on);
        EXPECT_FALSE(onPicture.activeSelf());
        EXPECT_TRUE(offPicture.activeSelf());
        if (c.key) {
            // The stored value is inverted: 1 means switched off. The default of -1 tells a
            // missing key from a stored 0.
            EXPECT_EQ(settings.GetInt(c.key, -1), 1);
        } else {
            EXPECT_FALSE(settings.Has("notifi"));
        }
        runtime.Destroy(object);
        runtime.Destroy(onPicture);
        runtime.Destroy(offPicture);
        runtime.Step();
    }
}

}  // namespace
