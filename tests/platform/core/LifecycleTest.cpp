/*
 * Checks which component hooks a Runtime calls, and in what order, as objects are created,
 * switched on and off, destroyed and kept across scenes. Recorder components append "tag.Hook"
 * entries to one shared list, which tests compare or clear between steps. Tests step the frames
 * themselves: a frame lasts 1/60 s and a fixed step 0.02 s, so the FixedUpdate calls due can be
 * worked out beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// One list for all recorders, so the order between different objects shows too.
std::vector<std::string> calls;

class Recorder : public Behaviour {
public:
    // The tag comes through the constructor because Awake, which already uses it, can run before
    // AddComponent returns.
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

Recorder& AddRecorder(SceneObject& o, std::string tag) { return o.AddComponent<Recorder>(std::move(tag)); }

class LifecycleTest : public ::testing::Test {
protected:
    // The list outlives each test, while the runtime is new for each one and starts again at frame
    // 0.
    void SetUp() override { calls.clear(); }
    Runtime runtime;
};

TEST_F(LifecycleTest, CreationRunsAwakeEnableThenStartOnTheNextFrameBeforeFixedSteps) {
    auto& o = runtime.CreateObject("a");
    AddRecorder(o, "a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    calls.clear();
    // Frame 1 lasts 1/60 s: no fixed step of 0.02 s is due yet.
    runtime.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    calls.clear();
    runtime.Step();  // 2/60 s > 0.02 s: one fixed step, after Start's frame
    EXPECT_EQ(calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// The expected order follows the tree, not the calls that built it: both root components come
// before the child's, though the child's was added first. Components of one object keep their
// adding order. The object switched off gets no Awake.
TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilTheTreeIsCompleteDepthFirst) {
    {
        Runtime::BuildScope build(runtime);
        auto& root = runtime.CreateObject("root");
        auto& child = runtime.CreateObject("child", &root);
        auto& off = runtime.CreateObject("off", &root);
        off.SetActive(false);
        AddRecorder(child, "child");
        AddRecorder(root, "root1");
        AddRecorder(off, "off");
        AddRecorder(root, "root2");
        EXPECT_TRUE(calls.empty());
    }
    // Leaving the block destroyed the scope, and that is what ran these hooks.
    EXPECT_EQ(calls, (std::vector<std::string>{"root1.Awake", "root1.OnEnable", "root2.Awake", "root2.OnEnable",
                                               "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, AnObjectDestroyedImmediatelyInsideABuildScopeIsForgottenByIt) {
    {
        Runtime::BuildScope build(runtime);
        auto& root = runtime.CreateObject("root");
        auto& gone = runtime.CreateObject("gone", &root);
        runtime.CreateObject("inner", &gone);
        AddRecorder(root, "root");
        // Frees "gone" and "inner" while the scope is still open. The scope must drop both, or it
        // would walk freed objects when it ends.
        runtime.DestroyImmediate(gone);  // as an authoring builder replacing what it made
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
}

TEST_F(LifecycleTest, NeverActiveObjectIsAwakenedWhenFirstActivated) {
    auto& o = runtime.CreateObject("o");
    o.SetActive(false);
    auto& r = AddRecorder(o, "o");
    // Both switches are off now: Awake needs only the object active, OnEnable needs the component
    // enabled as well.
    r.SetEnabled(false);
    runtime.RunFrames(3);
    EXPECT_TRUE(calls.empty());
    o.SetActive(true);  // awakened, but stays disabled
    EXPECT_EQ(calls, (std::vector<std::string>{"o.Awake"}));
    r.SetEnabled(true);
    runtime.Step();
    // Three frames made 0.05 s and the fourth makes 0.067 s, so the fixed step at 0.06 s is due in
    // this frame. Even so, Start comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.FixedUpdate", "o.Update",
                                               "o.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationDoesNotAwakeAgain) {
    auto& parent = runtime.CreateObject("p");
    auto& child = runtime.CreateObject("c", &parent);
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    runtime.Step();
    calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched; it is off only through its parent, and so comes back with
    // it.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    runtime.Step();
    EXPECT_EQ(calls.size(), 2u);  // no updates while inactive
    calls.clear();
    parent.SetActive(true);
    // Neither Awake nor Start again: each runs once in a component's life.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameButHandlesReadNullAtOnce) {
    auto& o = runtime.CreateObject("o");
    auto& child = runtime.CreateObject("child", &o);
    Ref<SceneObject> ref(&o);
    Ref<Recorder> childRec(&AddRecorder(child, "c"));
    AddRecorder(o, "o");
    runtime.Step();
    calls.clear();

    Destroy(o);
    // The objects still exist here, as their hooks have yet to run, but handles already read null,
    // for the child's component too.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRec);
    EXPECT_TRUE(calls.empty());
    runtime.Step();
    // The whole subtree is disabled before the first OnDestroy, parent before child in both
    // passes. No Update appears, although a full frame ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"o.OnDisable", "c.OnDisable", "o.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(runtime.activeScene().roots().empty());
}

TEST_F(LifecycleTest, DestroyInsideUpdateSkipsTheTargetForTheRestOfTheFrame) {
    struct Killer : Behaviour {
        Ref<SceneObject> victim;
        // Runs before the victim's Update in the same frame, because the killer was created first.
        void Update() override { Destroy(victim.get()); }
    };
    auto& killerObject = runtime.CreateObject("killer");
    auto& victim = runtime.CreateObject("victim");
    auto& killer = killerObject.AddComponent<Killer>();  // earlier in creation order than its victim
    AddRecorder(victim, "v");
    killer.victim = &victim;
    runtime.Step();
    // Start is there because starts run before any Update; Update and LateUpdate are missing
    // because the victim was already marked when its turn came.
    EXPECT_EQ(calls, (std::vector<std::string>{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto& o = runtime.CreateObject("o");
    auto& r = AddRecorder(o, "r");
    Destroy(r);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    runtime.Step();
    // Destroyed before its first frame, the component never starts, yet OnDisable and OnDestroy
    // still answer OnEnable and Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(o.components().empty());
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartOnTheNextFrame) {
    struct Spawner : Behaviour {
        bool done = false;
        void Update() override {
            // Without this guard the second frame would add another recorder and spoil the
            // expected list.
            if (done) return;
            done = true;
            AddRecorder(sceneObject(), "late");
        }
    };
    auto& o = runtime.CreateObject("o");
    o.AddComponent<Spawner>();
    runtime.Step();  // Spawner starts and adds the recorder during Update
    // Awake and OnEnable ran inside AddComponent, in the middle of the frame. LateUpdate of that
    // same frame must skip the newcomer, which has not started.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    runtime.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.FixedUpdate",
                                               "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    runtime.CreateObject("bad").AddComponent<Thrower>();
    AddRecorder(runtime.CreateObject("good"), "g");
    // Drops the Awake and OnEnable entries, leaving only what the frame calls.
    calls.clear();
    runtime.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"g.Start", "g.Update", "g.LateUpdate"}));
    // One failing Update in one frame gives one line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    // Searched in two parts, so that whatever precedes the type's name does not matter.
    EXPECT_NE(log.lines()[0].text.find("Update of "), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("Thrower on bad failed: boom"), std::string::npos);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    struct Counter : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& c = runtime.CreateObject("c").AddComponent<Counter>();
    runtime.Step();  // Start
    runtime.RunFrames(60);
    // 61 frames make 1.0167 s, which holds 50 whole steps; the 0.0167 s left over keeps the count
    // clear of rounding at the boundary.
    EXPECT_EQ(c.steps, 50);  // one second of 0.02 s steps
    Time::timeScale = 0;
    runtime.RunFrames(30);
    // At scale 0 game time stands still, so however many frames run, no step falls due.
    EXPECT_EQ(c.steps, 50);
    Time::timeScale = 2;
    runtime.RunFrames(30);  // half a second at double speed
    // 30 frames at double speed add 1 s of game time, hence 50 more steps.
    EXPECT_EQ(c.steps, 100);
}

TEST_F(LifecycleTest, DontDestroyOnLoadRootsSurviveUnloadingTheirScene) {
    Scene& level = runtime.CreateScene("level", 1, true);
    runtime.SetActiveScene(level);
    auto& keep = runtime.CreateObject("keep");
    auto& child = runtime.CreateObject("child", &keep);
    auto& drop = runtime.CreateObject("drop");
    Ref<SceneObject> keepRef(&keep), dropRef(&drop);
    DontDestroyOnLoad(child);  // keeps the whole root
    runtime.UnloadScene(level);
    // A frame for deferred destruction to finish, so that a root wrongly left in the level would
    // be gone when checked.
    runtime.Step();
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(keep.scene(), &runtime.persistentScene());
    EXPECT_EQ(child.scene(), &runtime.persistentScene());
}


// This class and the next each override a single stay hook, so a test can tell whether the two
// kinds are tracked apart.
class TriggerStayListener : public Behaviour {
public:
    void OnTriggerStay(Collider&) override {}
};
class CollisionStayListener : public Behaviour {
public:
    void OnCollisionStay(const Collision&) override {}
};

// The physics asks this before building stay events, so it must follow every switch at once.
TEST_F(LifecycleTest, EnabledStayListenersAreCountedAsTheyAreSwitchedOnAndOff) {
    auto& o = runtime.CreateObject("o");
    AddRecorder(o, "plain");  // overrides no stay hook
    EXPECT_FALSE(o.HasEnabledListener(kHookTriggerStay));
    auto& trigger = o.AddComponent<TriggerStayListener>();
    // With two listeners of one kind, a plain flag would be cleared by the first switched off; a
    // count is needed.
    auto& second = o.AddComponent<TriggerStayListener>();
    EXPECT_TRUE(o.HasEnabledListener(kHookTriggerStay));
    EXPECT_FALSE(o.HasEnabledListener(kHookCollisionStay));
    trigger.SetEnabled(false);
    EXPECT_TRUE(o.HasEnabledListener(kHookTriggerStay));  // the second still listens
    second.SetEnabled(false);
    EXPECT_FALSE(o.HasEnabledListener(kHookTriggerStay));
    trigger.SetEnabled(true);
    EXPECT_TRUE(o.HasEnabledListener(kHookTriggerStay));

    auto& collision = o.AddComponent<CollisionStayListener>();
    collision.SetEnabled(false);
    // Takes out both kinds at once but leaves each component's own enabled state, which decides
    // who listens when the object comes back.
    o.SetActive(false);
    EXPECT_FALSE(o.HasEnabledListener(kHookTriggerStay));
    collision.SetEnabled(true);  // switched on while its object is off: not yet listening
    EXPECT_FALSE(o.HasEnabledListener(kHookCollisionStay));
    o.SetActive(true);
    EXPECT_TRUE(o.HasEnabledListener(kHookTriggerStay));
    EXPECT_TRUE(o.HasEnabledListener(kHookCollisionStay));

    // A destroyed listener must leave its own count and not disturb the trigger listeners'.
    Destroy(collision);
    runtime.Step();
    EXPECT_FALSE(o.HasEnabledListener(kHookCollisionStay));
    EXPECT_TRUE(o.HasEnabledListener(kHookTriggerStay));
}

}  // namespace

// Start stays due while the component is off: the five frames neither run it nor lose it.
TEST_F(LifecycleTest, AComponentSwitchedOffBeforeItsStartStartsOnceWhenSwitchedOnAgain) {
    SceneObject& o = runtime.CreateObject("o");
    Recorder& r = AddRecorder(o, "r");
    r.SetEnabled(false);
    runtime.RunFrames(5);
    r.SetEnabled(true);
    runtime.RunFrames(2);
    r.SetEnabled(false);
    // Off and on again after Start has run: this must give OnEnable but no second Start.
    r.SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Start"), 1);
    // Checks only the first five entries: Start directly follows the second OnEnable, before any
    // update hook. The number of updates after it is left open.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start"}));
}
