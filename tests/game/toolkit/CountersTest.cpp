/*
 * Drives the counting, delay and movement sensors and compares how often their events fire.
 * Counter ties an event to an int held by reference, so the number rises as the event fires and a
 * test can zero it between phases. CountSensor is driven by direct calls, ActiveCountSensor by
 * physics steps, and DelayCall and MoveSensor by frames of a sixtieth of a second.
 */
#include "SensorScene.h"
#include "game/toolkit/sensors/ActiveCountSensor.h"
#include "game/toolkit/sensors/CountSensor.h"
#include "game/toolkit/sensors/DelayCall.h"
#include "game/toolkit/sensors/MoveSensor.h"

namespace sensortest {
namespace {

class CountersTest : public SensorScene {};

struct CountCase {
    const char* calls;  // C Count, R Reduce, 0 Reset
    int fired;
    int count;
};

// The target is left at its default, and the rows need it to be 3. CCCRC goes 1, 2, 3, 2, 3 and
// fires twice; CCCC fires on reaching 3 but not again at 4; a reset lets the target be reached
// anew.
TEST_F(CountersTest, CountFiresEachTimeItReachesTheTargetGoingUp) {
    const CountCase cases[] = {
        {"CCCC", 1, 4}, {"CCCRC", 2, 3}, {"RCCCC", 1, 3}, {"CCC0CCC", 2, 3}, {"RRR", 0, -3},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.calls);
        auto& counter = Object(c.calls, {0, 0}).AddComponent<Game::CountSensor>();
        int& fired = Counter(counter.onComplete);
        for (const char* call = c.calls; *call; ++call) {
            if (*call == 'C') counter.Count();
            if (*call == 'R') counter.Reduce();
            if (*call == '0') counter.Reset();
        }
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(counter.count, c.count);
    }
}

TEST_F(CountersTest, CountIsCallableFromContentEvents) {
    auto& counter = Object("Counter", {0, 0}).AddComponent<Game::CountSensor>();
    counter.target = 2;
    int& fired = Counter(counter.onComplete);
    Event chain;
    chain.AddCall(counter, "Count");
    chain.AddCall(counter, "Count");
    chain.Invoke();
    EXPECT_EQ(fired, 1);
    chain.SetCalls({});
    // Calls run in the order they were added: 2 is reduced to 1 and then reset to 0. The other way
    // round would end at -1.
    chain.AddCall(counter, "Reduce");
    chain.AddCall(counter, "Reset");
    chain.Invoke();
    EXPECT_EQ(counter.count, 0);
}

TEST_F(CountersTest, ActiveCountFiresEveryStepWhileEnoughObjectsAreOnThemselves) {
    // With a target of 0 and an empty list, zero objects are already enough, so it fires on every
    // step.
    auto& zero = Object("Zero", {0, 0}).AddComponent<Game::ActiveCountSensor>();
    zero.target = 0;
    int& zeroFired = Counter(zero.onComplete);

    SceneObject& parent = Object("Parent", {0, 0});
    std::vector<SceneObject*> watched;
    for (const char* name : {"A", "B", "C"}) {
        watched.push_back(&Object(name, {0, 0}, &parent));
        watched.back()->SetActive(false);
    }
    auto& sensor = Object("Sensor", {0, 0}).AddComponent<Game::ActiveCountSensor>();
    sensor.target = 2;
    for (SceneObject* o : watched) sensor.gameObjects.push_back(o);
    int& fired = Counter(sensor.onComplete);

    watched[0]->SetActive(true);
    Steps(3);
    EXPECT_EQ(zeroFired, 3);
    EXPECT_EQ(fired, 0);

    watched[1]->SetActive(true);
    parent.SetActive(false);  // only the objects' own switches count
    Steps(3);
    EXPECT_EQ(fired, 3);

    Destroy(*watched[1]);
    Frames(1);
    // The count is zeroed only after the frame in which the object goes, so that a fire during
    // that frame does not spoil the check.
    fired = 0;
    Steps(2);
    EXPECT_EQ(fired, 0);  // a destroyed entry no longer counts
}

struct DelayCase {
    float time;
    int frames;
    int fired;
};

// For a delay of 0.5 s, 29 frames make 0.48 s and 32 make 0.53 s. At 30 frames rounding would
// decide, and the cases keep clear of it. Firing disables the component, which is why 120 frames
// still give one call.
TEST_F(CountersTest, DelayFiresOnceThePassedTimeExceedsItsDelayThenStops) {
    const DelayCase cases[] = {{0, 1, 1}, {0.5f, 29, 0}, {0.5f, 32, 1}, {0.5f, 120, 1}};
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " s over " << c.frames << " frames");
        auto& delay = Object("Delay", {0, 0}).AddComponent<Game::DelayCall>();
        delay.time = c.time;
        int& fired = Counter(delay.onComplete);
        Frames(c.frames);
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(delay.enabled(), c.fired == 0);
        delay.sceneObject().SetActive(false);
    }
}

// Only enabled frames count: 15 + 12 make 0.45 s, and 6 more make 0.55 s. The passed time is not
// reset by firing, so enabling it again fires on the very next frame.
TEST_F(CountersTest, DelayPausesWhileDisabledAndFiresAgainWhenReenabled) {
    auto& delay = Object("Delay", {0, 0}).AddComponent<Game::DelayCall>();
    delay.time = 0.5f;
    int& fired = Counter(delay.onComplete);
    Frames(15);
    delay.SetEnabled(false);
    Frames(60);
    delay.SetEnabled(true);
    Frames(12);
    EXPECT_EQ(fired, 0);
    Frames(6);
    EXPECT_EQ(fired, 1);
    delay.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(delay.enabled());
}

struct MoveCase {
    const char* name;
    float step;  // local units moved every frame
    int moves;
    int stops;
};

// Between standing still and moving faster than the bias lies a band that reports nothing: a step
// of 0.01 gives neither event, while onStop needs no movement at all.
TEST_F(CountersTest, MoveReportsPerFrameAfterItsQuietTime) {
    const MoveCase cases[] = {
        {"still", 0, 0, 10},
        {"slower than bias", 0.01f, 0, 0},
        {"faster than bias", 0.1f, 10, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = Object(c.name, {0, 0});
        auto& sensor = object.AddComponent<Game::MoveSensor>();
        int& moves = Counter(sensor.onMove);
        int& stops = Counter(sensor.onStop);
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                object.SetLocalPosition(object.localPosition() + Vec3(c.step, 0, 0));
                Frames(1);
            }
        };
        run(46);  // 0.77 s: still quiet
        EXPECT_EQ(moves + stops, 0);
        // The quiet time ends somewhere in these three frames, so their events are dropped and the
        // ten frames after them are counted from zero.
        run(3);
        moves = stops = 0;
        run(10);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(stops, c.stops);
        object.SetActive(false);
    }
}

}  // namespace
}  // namespace sensortest
