// The stream emitter: the rhythm of a burst, the limits on bursts, and drops reused once killed.
#include "SensorScene.h"
#include "game/toolkit/fluids/PeeEngine.h"
#include "platform/core/Random.h"

namespace sensortest {
namespace {

constexpr uint32_t kSeed = 7;

class StreamTest : public SensorScene {
protected:
    StreamTest() {
        Rigidbody2D& drop = CircleBody("Drop", {0, 20}, 0.1f);
        drop.SetGravityScale(0);
        drop.sceneObject().SetActive(false);  // the template stays out of the world
        emitter.pissDropPrefab = &drop;
        emitter.spawnPoint = &nozzle;
        nozzle.SetRotation(-90);  // up points along +x
    }
    /// Makes the next burst come out at exactly `count` drops.
    void NextBurstOf(int count) {
        Random::Seed(kSeed);
        const int spread = Random::Range(-PeeEngine::kDropCountSpread, PeeEngine::kDropCountSpread + 1);
        Random::Seed(kSeed);
        emitter.dropPerCount = count - spread;
    }
    int LiveDrops() const {
        int live = 0;
        for (const auto& drop : emitter.drops()) live += drop && drop->sceneObject().activeSelf();
        return live;
    }

    SceneObject& nozzle = Object("Nozzle", {1, 2});
    PeeEngine& emitter = Object("Emitter", {0, 0}).AddComponent<PeeEngine>();
    int& started = Counter(emitter.onPeeCallback);
    int& done = Counter(emitter.onPeeDoneCallback);
    int& out = Counter(emitter.onPeeOut);
};

TEST_F(StreamTest, ABurstOfThreeSpawnsOnFramesOneThreeAndFiveThenEnds) {
    NextBurstOf(3);
    emitter._tap();
    EXPECT_EQ(started, 1);
    std::vector<int> liveByFrame;
    for (int frame = 1; frame <= 6; ++frame) {
        Frames(1);
        liveByFrame.push_back(LiveDrops());
    }
    EXPECT_EQ(liveByFrame, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_FALSE(emitter.peeing);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(out, 0);
    // Each drop leaves the nozzle along its up axis at 7 units per second, as a child of the emitter.
    Rigidbody2D& first = *emitter.drops().front();
    EXPECT_EQ(first.sceneObject().parent(), &emitter.sceneObject());
    EXPECT_NEAR(first.velocity().x, PeeEngine::kDropSpeed, 1e-3f);
    EXPECT_NEAR(first.velocity().y, 0, 1e-3f);
}

TEST_F(StreamTest, ABurstOfNoDropsEndsInTheFrameOfTheTap) {
    for (int count : {0, -5}) {
        SCOPED_TRACE(count);
        NextBurstOf(count);
        const int doneBefore = done;
        emitter._tap();
        EXPECT_EQ(done, doneBefore + 1);
        EXPECT_FALSE(emitter.peeing);
    }
    EXPECT_TRUE(emitter.drops().empty());
}

TEST_F(StreamTest, QuickTapsStartOneBurst) {
    emitter._tap();
    Frames(1);
    emitter._tap();
    emitter._tap();
    EXPECT_EQ(emitter.currentRound, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(emitter.peeing);
}

TEST_F(StreamTest, AnEmitterSwitchedOffMidBurstTakesTheNextTapWhenItIsBack) {
    emitter._tap();
    Frames(2);
    emitter.sceneObject().SetActive(false);  // its burst stops with it
    emitter.sceneObject().SetActive(true);
    EXPECT_FALSE(emitter.peeing);
    emitter._tap();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(emitter.currentRound, 2);
}

TEST_F(StreamTest, TheLastBurstEndsWithOutAndAFourthTapDoesNothing) {
    emitter.dropPerCount = -PeeEngine::kDropCountSpread;  // every burst ends at once
    for (int tap = 0; tap < 4; ++tap) emitter._tap();
    EXPECT_EQ(emitter.currentRound, 3);
    EXPECT_EQ(started, 3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(out, 1);
}

TEST_F(StreamTest, KilledDropsAreReusedBeforeNewOnesAreMade) {
    Rigidbody2D* first = emitter.Spawn();
    Rigidbody2D* second = emitter.Spawn();
    ASSERT_TRUE(first && second);
    Frames(5);
    first->sceneObject().SetActive(false);  // as a kill zone does
    EXPECT_EQ(emitter.Spawn(), first);
    EXPECT_TRUE(first->sceneObject().activeSelf());
    EXPECT_EQ(first->position(), Vec2(1, 2));
    EXPECT_NEAR(first->velocity().x, PeeEngine::kDropSpeed, 1e-3f);
    EXPECT_EQ(emitter.drops().size(), 2u);
    // A destroyed drop is not waited for: the next spawn makes a new one.
    Destroy(second->sceneObject());
    Frames(1);
    EXPECT_NE(emitter.Spawn(), nullptr);
    EXPECT_EQ(emitter.drops().size(), 3u);
}

TEST_F(StreamTest, WithoutANozzleOrATemplateNothingIsSpawned) {
    emitter.spawnPoint = nullptr;
    EXPECT_EQ(emitter.Spawn(), nullptr);
    emitter.spawnPoint = &nozzle;
    emitter.pissDropPrefab = nullptr;
    EXPECT_EQ(emitter.Spawn(), nullptr);
}

}  // namespace
}  // namespace sensortest
