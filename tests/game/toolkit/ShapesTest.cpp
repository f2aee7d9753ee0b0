// The spawner's runs, the strings through chains, the collider that follows points, and the
// groans of a pulled character.
#include "PhysicsTestScene.h"
#include "TempDir.h"
#include "game/flow/Level.h"
#include "game/interaction/Drager.h"
#include "game/toolkit/shapes/FishingString.h"
#include "game/toolkit/shapes/ObjectSpawner.h"
#include "game/toolkit/shapes/PolygonColShapeUpdate.h"
#include "game/toolkit/shapes/PullArrow.h"
#include "game/toolkit/shapes/StringLineRenderer.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/SampleBuffer.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/store/PlayerSettings.h"
#include "presentation/sound/SoundManager.h"

namespace {

using namespace engine;

// Gives each test a level to receive the spawned objects, a switched-off "Drop" to copy, and a
// count of finished runs. The spawner is created under the level because it looks for one on its
// own object or above.
class SpawnerTest : public physicstest::PhysicsTest {
protected:
    ObjectSpawner& Spawner(int amount, float overTime, bool autoFirst) {
        Runtime::BuildScope scope(runtime);
        SceneObject& o = Object("Spawner", {1, 4}, &level.sceneObject());
        // The spawner's place and angle differ from those of the original drop at (-3, -3), so a
        // copy that kept the original's transform would be noticed.
        o.SetRotation(30);
        auto& spawner = o.AddComponent<ObjectSpawner>();
        spawner.spawnAmount = amount;
        spawner.spawnOverTime = overTime;
        spawner.autoFirstSpawn = autoFirst;
        spawner.objPrefabs = {drop};
        spawner.spawnFisnishedCallback.AddListener([this] { ++finished; });
        return spawner;
    }
    // Counts direct children of the level by name. The original drop is created outside the level
    // and so is not included. Drops of earlier runs stay in the level, so the number adds up over
    // runs.
    int Spawned() const {
        int n = 0;
        for (size_t i = 0; i < level.sceneObject().childCount(); ++i) n += level.sceneObject().GetChild(i)->name() == "Drop";
        return n;
    }

    Level& level = Object("Level", {0, 0}).AddComponent<Level>();
    Ref<SceneObject> drop = [this] {
        SceneObject& o = Object("Drop", {-3, -3});
        // The original stays off; the copies are expected to be active, so the spawner has to
        // switch them on.
        o.SetActive(false);
        return Ref<SceneObject>(o);
    }();
    int finished = 0;
};

TEST_F(SpawnerTest, TimedRunSpawnsAtStartOnTheFirstFrameAndASecondLaterThenSwitchesOff) {
    auto& spawner = Spawner(3, 1, true);
    Frames(1);  // starts: one, and the first timed one
    EXPECT_EQ(Spawned(), 2);
    EXPECT_EQ(spawner.wt->position().xy(), (Vec2{1, 4}));
    EXPECT_FLOAT_EQ(spawner.wt->rotation(), 30);
    EXPECT_TRUE(spawner.wt->activeSelf());
    EXPECT_EQ(spawner.wt->parent(), &level.sceneObject());
    // That makes 56 frames, just short of the second; the ten after it pass the mark. The margin
    // on both sides keeps the test from depending on the exact frame.
    Frames(55);
    EXPECT_EQ(Spawned(), 2);
    Frames(10);
    EXPECT_EQ(Spawned(), 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spawner.sceneObject().activeSelf());
    spawner._spawn();  // a finished run spawns nothing more
    EXPECT_EQ(Spawned(), 3);
}

TEST_F(SpawnerTest, SwitchedOnAgainWithRepeatARunStartsAfresh) {
    auto& spawner = Spawner(2, 0.5f, false);
    spawner.repeat = true;
    // The first timed spawn comes on the first frame and the second about 30 frames later, which
    // completes the run of 2. With repeat set, the count goes back to 0 as the run ends.
    Frames(40);
    EXPECT_EQ(Spawned(), 2);
    EXPECT_EQ(spawner.spawnedCount, 0);
    EXPECT_FALSE(spawner.sceneObject().activeSelf());
    spawner.sceneObject().SetActive(true);  // the next timed spawn is half a second after the last
    // The spawn timer carries over from the first run: with the last spawn near frame 31, the next
    // two fall near frames 61 and 91, inside the 100 frames run by then.
    Frames(60);
    EXPECT_EQ(Spawned(), 4);
    EXPECT_EQ(finished, 2);
}

TEST_F(SpawnerTest, WithoutTimingOnlyContentCallsSpawn) {
    auto& spawner = Spawner(3, 0, false);
    Frames(120);
    EXPECT_EQ(Spawned(), 0);
    spawner._spawn();
    spawner._spawn();
    EXPECT_EQ(Spawned(), 2);
    // Two of three are spawned, so the run is unfinished and the object stays on.
    EXPECT_TRUE(spawner.sceneObject().activeSelf());
}

TEST_F(SpawnerTest, SpawnerOutsideALevelSaysSo) {
    LogCapture log;
    Runtime::BuildScope scope(runtime);
    auto& stray = Object("Stray", {0, 0}).AddComponent<ObjectSpawner>();
    stray.objPrefabs = {drop};
    stray._spawn();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ObjectSpawner on Stray: no Level on it or above it to receive what it spawns"));
    // A spawn that fails for want of a level does not count towards the amount.
    EXPECT_EQ(stray.spawnedCount, 0);
}

class StringTest : public physicstest::PhysicsTest {};

TEST_F(StringTest, LinesRunThroughTheChainEveryStepAndTheFishingChainHangsBelowItsPoints) {
    std::vector<Ref<Rigidbody2D>> chain;
    LineRenderer* plain = nullptr;
    {
        // The points are assigned after the component is added, yet the line has its 3 positions
        // as soon as this scope closes, before any frame has run.
        Runtime::BuildScope scope(runtime);
        for (int i = 0; i < 3; ++i) chain.emplace_back(CircleBody("Link", {float(i), 2}, 0.2f));
        SceneObject& o = Object("String", {0, 0});
        plain = &o.AddComponent<LineRenderer>();
        o.AddComponent<Game::Items::StringLineRenderer>().points = chain;
    }
    ASSERT_EQ(plain->positionCount(), 3);
    // The links must be moving, or a line drawn from the positions after the step would look the
    // same as one drawn from those before it.
    Steps(5);  // falling
    std::vector<Vec3> before;
    for (const auto& link : chain) before.emplace_back(link->position());
    Steps(1);  // the line is drawn at the start of the step, through where the bodies were
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plain->GetPosition(i), before[i]);
    EXPECT_LT(plain->GetPosition(0).y, 2);

    auto& fishing = Object("Fishing", {0, 0});
    fishing.AddComponent<LineRenderer>();
    fishing.AddComponent<FishingString>().points = chain;
    Frames(1);
    // The centre of mass is in each body's own space, so one unit below the point the line runs
    // through.
    for (const auto& link : chain) EXPECT_EQ(link->centerOfMass(), (Vec2{0, -1}));
}

TEST_F(StringTest, TriggerPolygonFollowsItsPoints) {
    std::vector<Ref<SceneObject>> corners;
    for (Vec2 p : {Vec2{0, 0}, Vec2{2, 0}, Vec2{2, 2}, Vec2{0, 2}}) corners.emplace_back(Object("Corner", p));
    auto& follower = Object("Area", {0, 0}).AddComponent<PolygonColShapeUpdate>();
    follower.points = corners;
    Frames(1);
    // The test never adds a collider; the component has to provide one itself.
    ASSERT_TRUE(follower.col);
    EXPECT_TRUE(follower.col->isTrigger());
    EXPECT_EQ(follower.col->points(), (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    corners[2]->SetPosition({4, 4});
    Frames(1);
    EXPECT_EQ(follower.col->points()[2], (Vec2{4, 4}));
    Steps(1);
    // (3, 3) lies outside the first 2 × 2 square and inside the shape with its corner pulled to
    // (4, 4), so a hit shows that the physics world has the new outline too.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), follower.col.get());
}

// Makes a clip of constant level whose length is real, since the tests wait for clips to play out.
// The cast cuts off any fraction before doubling, so the number of samples is always even.
SoundManager::Clip MakeClip(const std::string& name, double seconds) {
    std::vector<float> samples(size_t(seconds * kMixRate) * 2, 0.1f);
    return SoundManager::Clip(name, std::make_shared<const AudioClip>(name, SampleBuffer(std::move(samples))));
}

// Sets up a drag controller and a pull arrow without linking them: the arrow has to find the
// controller by itself. Tests therefore run a frame first and then invoke the controller's events
// by hand.
class PullArrowTest : public physicstest::PhysicsTest {
protected:
    PullArrowTest() {
        // Set before the audio module and the sound manager are created, so they start with these
        // settings in place.
        PlayerSettings::SetCurrent(&settings);
        runtime.AddModule<AudioModule>(AudioModule::Output::FrameClock);
        Runtime::BuildScope scope(runtime);
        sound = &Object("Sound", {0, 0}).AddComponent<SoundManager>();
        SceneObject& o = Object("Drager", {0, 0});
        auto& body = o.AddComponent<Rigidbody2D>();
        body.SetBodyType(RigidbodyType2D::Kinematic);
        drager = &o.AddComponent<Drager>();
        drager->rb = &body;
        drager->connectJoint = &o.AddComponent<SpringJoint2D>();
        drager->lineRenderer = &o.AddComponent<LineRenderer>();
        arrow = &Object("Man", {0, 0}).AddComponent<PullArrow>();
        arrow->groanPhase1Clips = {MakeClip("ugh", 0.5), MakeClip("hmm", 0.5)};
        arrow->groanPhase2Clips = {MakeClip("UGH", 1), MakeClip("HNNG", 1)};
        // A single cry makes the start of a hard pull predictable, while either of the two groans
        // of a phase may come first.
        arrow->sufferClips = {MakeClip("OUCH", 0.8)};
    }
    // The settings member is destroyed before the base class and its runtime, so the global
    // pointer is cleared first and cannot dangle during that teardown.
    ~PullArrowTest() override { PlayerSettings::SetCurrent(nullptr); }

    std::string Playing() const { return arrow->audioSource && arrow->audioSource->isPlaying() ? arrow->audioSource->clip->name() : ""; }
    // The space after each name lets a test compare the first five characters with "OUCH " and so
    // match a whole name.
    std::string Names() const {
        std::string names;
        for (const auto* clip : arrow->playClips) names += (*clip)->name() + " ";
        return names;
    }

    testsupport::TempDir dir;
    // Must stay declared after dir, which has to exist before the database path is formed and
    // outlive the open settings.
    PlayerSettings settings{dir.path() / "settings.db"};
    SoundManager* sound = nullptr;
    Drager* drager = nullptr;
    PullArrow* arrow = nullptr;
};

TEST_F(PullArrowTest, LightPullGroansAndAHardOneCriesAtOnceThenGroansHeavily) {
    Frames(1);
    drager->dragEvent.Invoke(1.5f);
    EXPECT_TRUE(arrow->easy);
    EXPECT_EQ(arrow->playClips.size(), 2u);
    Frames(1);
    const std::string light = Playing();
    EXPECT_TRUE(light == "ugh" || light == "hmm") << light;
    drager->dragEvent.Invoke(2.5f);
    EXPECT_TRUE(arrow->hard);
    EXPECT_FALSE(arrow->easy);
    EXPECT_EQ(Names().substr(0, 5), "OUCH ");
    // The cry plus the two heavy groans; what was left of the light list is dropped.
    EXPECT_EQ(arrow->playClips.size(), 3u);
    Frames(1);  // the cry cuts in while the light groan still sounds
    EXPECT_EQ(Playing(), "OUCH");
    drager->dragEvent.Invoke(2.6f);  // still hard: the list is not refilled
    // A clip leaves the list when it starts, so with the cry playing the two groans remain. A
    // refill would have made it three again.
    EXPECT_EQ(arrow->playClips.size(), 2u);
    // The pull goes on: once everything has played, the heavy list comes round again.
    for (int frame = 0; frame < 600 && !arrow->playClips.empty(); ++frame) Frames(1);
    // The list is empty, but the pull is still hard, so one frame is enough to fill it again, cry
    // first.
    Frames(1);
    EXPECT_TRUE(arrow->hard);
    EXPECT_EQ(Names().substr(0, 5), "OUCH ");
}

TEST_F(PullArrowTest, ReleasePlaysOneLightGroanAndStopsThere) {
    Frames(1);
    drager->dragEvent.Invoke(2.5f);
    Frames(2);
    drager->releaseEvent.Invoke();
    EXPECT_FALSE(arrow->easy || arrow->hard);
    EXPECT_EQ(arrow->distance, 0);
    ASSERT_EQ(arrow->playClips.size(), 1u);
    // About three seconds, more than the cry and any one groan take together (at most 0.8 + 1).
    // With neither state set, nothing refills the list.
    Frames(60 * 3);
    EXPECT_TRUE(arrow->playClips.empty());
    EXPECT_EQ(Playing(), "");
}

TEST_F(PullArrowTest, ArrowWithARepresentativeHandsEverythingOnAndPlaysNothing) {
    auto& voice = Object("Voice", {0, 0}).AddComponent<PullArrow>();
    voice.groanPhase1Clips = arrow->groanPhase1Clips;
    // Set before the first frame, so the arrow already has its representative when it starts.
    arrow->represent = &voice;
    Frames(1);
    drager->dragEvent.Invoke(1);
    Frames(2);
    EXPECT_TRUE(voice.easy);
    EXPECT_FALSE(arrow->easy);
    EXPECT_TRUE(arrow->playClips.empty());
    EXPECT_EQ(Playing(), "");
    EXPECT_NE(voice.audioSource.get(), nullptr);
}

}  // namespace
