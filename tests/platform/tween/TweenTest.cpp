/*
 * Checks single tweens frame by frame: when they start and end, what they write, and how they
 * react to pausing, killing, destroyed targets and misuse. A frame lasts 1/60 s, so a tween of 0.5
 * s ends 30 frames after it was made. Probe records the value and completion of a plain float
 * tween; other tests read the object of TweenWorld directly. Values on the way are compared with a
 * tolerance where rounding can creep in, while end values are mostly compared exactly, because a
 * finished tween has to land on its target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenWorld.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

// A float tween from 0 to 1 whose value and completion frame the test reads.
struct Probe {
    float value = 0;
    // Stays -1 until the tween completes, which no real frame number can be confused with.
    int64_t completedAt = -1;
    int completions = 0;

    // The callbacks hold a pointer to this Probe, so it must neither move nor die while the tween
    // can still run. The start value is whatever value holds when the tween begins.
    Tween Start(float duration, Ease ease = Ease::Linear) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration)
            .SetEase(ease)
            .OnComplete([this] {
                completedAt = Time::frameCount;
                ++completions;
            });
    }
};

class TweenTest : public testing::Test, protected TweenWorld {};

TEST(TweenTiming, EndsAtTheFirstFrameAtWhichDurationAndDelayHavePassed) {
    struct Case {
        float duration, delay;
        int64_t frame;  // of 1/60 s, counted from the tween's making before frame 1
    };
    // 0.51 s is 30.6 frames, so the end falls on frame 31. Added exactly, 0.3f and 0.2f come to
    // slightly more than 0.5, yet they must not cost an extra frame. A zero duration still needs
    // one step and does not complete inside the call that makes the tween.
    for (Case c : {Case{0.5f, 0, 30}, Case{0.51f, 0, 31}, Case{1.0f / 60, 0, 1}, Case{0, 0, 1}, Case{1, 0, 60},
                   Case{0.3f, 0.2f, 30}, Case{0.25f, 0.25f, 30}, Case{0, 0.5f, 30}}) {
        TweenWorld world;
        Probe probe;
        probe.Start(c.duration).SetDelay(c.delay);
        world.StepTo(c.frame - 1);
        EXPECT_EQ(probe.completedAt, -1) << c.duration << " after " << c.delay;
        EXPECT_LT(probe.value, 1.0f) << c.duration << " after " << c.delay;
        world.runtime.Step();
        EXPECT_EQ(probe.completedAt, c.frame) << c.duration << " after " << c.delay;
        EXPECT_EQ(probe.value, 1.0f) << c.duration << " after " << c.delay;
    }
}

// Makes its tween during Update of a chosen frame.
struct Starter : Behaviour {
    int64_t frame = 0;
    float duration = 0;
    Probe probe;
    // Holds the first frame in which LateUpdate found the tween done; the check for a negative
    // value keeps later frames from overwriting it.
    int64_t seenDoneInLateUpdate = -1;
    void Update() override {
        if (Time::frameCount == frame) probe.Start(duration);
    }
    void LateUpdate() override {
        if (probe.completions > 0 && seenDoneInLateUpdate < 0) seenDoneInLateUpdate = Time::frameCount;
    }
};

TEST_F(TweenTest, TimeCountsFromTheFrameTheTweenWasMadeIn) {
    auto& now = object.AddComponent<Starter>();
    now.frame = 10;
    auto& later = runtime.CreateObject("later").AddComponent<Starter>();
    later.frame = 10;
    later.duration = 0.5f;
    // Both tweens are made during Update of frame 10. The time of that frame itself does not
    // count, so the one of 0.5 s ends at 10 + 30 = 40 and not at 39.
    StepTo(45);
    EXPECT_EQ(now.probe.completedAt, 10);      // zero length: this frame's tween stage
    EXPECT_EQ(now.seenDoneInLateUpdate, 10);  // before LateUpdate
    EXPECT_EQ(later.probe.completedAt, 40);
}

TEST_F(TweenTest, RealTimeTweenCompletesWhileTimeScaleIsZeroAndGameTimeOneWaits) {
    Probe game, real;
    game.Start(0.5f);
    real.Start(0.5f).SetUpdate(true);
    Time::timeScale = 0;
    runtime.RunFrames(45);
    EXPECT_EQ(real.completedAt, 30);
    EXPECT_EQ(game.value, 0.0f);
    Time::timeScale = 1;
    // Game time stood still for the first 45 frames, so the whole 30 frames are still to come: 45
    // + 30 = 75.
    EXPECT_EQ(StepUntil([&] { return game.completions > 0; }), 75);
}

TEST_F(TweenTest, AKilledTweenNeverCallsItsCompletion) {
    Probe killed, completed;
    Tween k = killed.Start(0.5f);
    Tween c = completed.Start(0.5f);
    StepTo(15);
    k.Kill();
    // Kill(true) moves the value to its end and runs OnComplete once, whereas plain Kill does
    // neither and leaves the value at 15/30 = 0.5.
    c.Kill(true);
    EXPECT_FALSE(k.IsActive());
    EXPECT_EQ(completed.value, 1.0f);
    EXPECT_EQ(completed.completions, 1);
    runtime.RunFrames(60);
    EXPECT_EQ(killed.completions, 0);
    EXPECT_FLOAT_EQ(killed.value, 0.5f);  // left where it was
    EXPECT_EQ(completed.completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto& other = runtime.CreateObject("other");
    int completions = 0;
    auto count = [&] { ++completions; };
    Tweens::Move(object, {1, 0, 0}, 0.5f).OnComplete(count);
    Tweens::Scale(object, 2.0f, 0.5f).OnComplete(count);
    Tweens::Move(other, {1, 0, 0}, 0.5f).OnComplete(count);
    runtime.Step();
    // Kill returns how many tweens it stopped: the move and the scale of this object, but not the
    // move of the other one.
    EXPECT_EQ(Tweens::Kill(object), 2);
    runtime.RunFrames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other.position(), (Vec3{1, 0, 0}));
    EXPECT_LT(object.position().x, 1.0f);
}

struct Tinted : Behaviour {
    Color color;
};

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutCompletion) {
    auto& tinted = runtime.CreateObject("tinted").AddComponent<Tinted>();
    // The callbacks capture the Ref by value, so they do not depend on this local variable. A
    // tween made from bare callbacks has no target of its own; SetTarget is what ties its life to
    // the component.
    Ref<Tinted> ref = tinted;
    int completions = 0, writes = 0;
    Tween move = Tweens::Move(object, {4, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    Tweens::To([ref] { return ref->color; }, [ref, &writes](Color c) {
        ref->color = c;
        ++writes;
    }, Color::Clear(), 0.5f)
        .SetTarget(tinted)
        .OnComplete([&] { ++completions; });
    StepTo(10);
    Destroy(object);
    Destroy(tinted);
    // Counted before any further frame runs, so a single write after the destruction would show.
    const int writesBefore = writes;
    runtime.RunFrames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        int64_t midFrame;  // half way through the last loop
        float midValue;
        float endValue;
    };
    // A loop is 30 frames. Yoyo with 2 loops goes 0, 1, 0 and is on its way back at frame 45.
    // Incremental adds 1 per loop, so the third runs from 2 to 3: 2.5 at frame 75 and 3 at frame
    // 90.
    for (Case c : {Case{LoopType::Yoyo, 2, 45, 0.5f, 0}, Case{LoopType::Yoyo, 3, 75, 0.5f, 1},
                   Case{LoopType::Restart, 2, 45, 0.5f, 1}, Case{LoopType::Incremental, 3, 75, 2.5f, 3}}) {
        TweenWorld world;
        Probe probe;
        probe.Start(0.5f).SetLoops(c.loops, c.type);
        world.StepTo(c.midFrame);
        EXPECT_NEAR(probe.value, c.midValue, 1e-5f) << static_cast<int>(c.type) << " × " << c.loops;
        world.StepTo(c.midFrame + 15);
        EXPECT_EQ(probe.completedAt, c.midFrame + 15) << static_cast<int>(c.type) << " × " << c.loops;
        EXPECT_EQ(probe.value, c.endValue) << static_cast<int>(c.type) << " × " << c.loops;
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingAndCannotBeCompleted) {
    Probe probe;
    Tween yoyo = probe.Start(0.5f).SetLoops(-1, LoopType::Yoyo);
    StepTo(615);  // 20.5 loops
    EXPECT_NEAR(probe.value, 0.5f, 1e-4f);
    // An endless tween has no end to jump to, so Complete leaves it running and calls nothing.
    yoyo.Complete();
    EXPECT_TRUE(yoyo.IsActive());
    EXPECT_EQ(probe.completions, 0);
}

TEST_F(TweenTest, RotateModes) {
    struct Case {
        RotateMode mode;
        float from, value;
        float quarter, half, end;  // local z after a quarter, half and all of one second, linear
    };
    // Angles are not wrapped back into 0..360. Fast from 350 to 10 turns +20 and ends at 370, and
    // from 10 to 350 it turns -20 and ends at -10. FastBeyond360 takes the numbers literally, so
    // 350 to 10 turns -340 and stands at 350 - 85 = 265 after a quarter. The two Add modes treat
    // the value as an amount to turn: 30 - 400 = -370.
    const Case cases[] = {
        {RotateMode::Fast, 350, 10, 355, 360, 370},            // the short way, through 360
        {RotateMode::Fast, 10, 350, 5, 0, -10},
        {RotateMode::Fast, -720, 90, -697.5f, -675, -630},         // whole turns of the start do not count
        {RotateMode::FastBeyond360, 0, 720, 180, 360, 720},     // two turns
        {RotateMode::FastBeyond360, 350, 10, 265, 180, 10},     // the long way
        {RotateMode::LocalAxisAdd, 30, 90, 52.5f, 75, 120},
        {RotateMode::WorldAxisAdd, 30, -400, -70, -170, -370},
    };
    for (const Case& c : cases) {
        TweenWorld world;
        world.object.SetLocalRotation(c.from);
        Tweens::LocalRotate(world.object, c.value, 1, c.mode).SetEase(Ease::Linear);
        const std::string name = std::to_string(static_cast<int>(c.mode)) + ": " + std::to_string(c.from) + " → " +
                                 std::to_string(c.value);
        world.StepTo(15);
        EXPECT_NEAR(world.object.localRotation(), c.quarter, 1e-3f) << name;
        world.StepTo(30);
        EXPECT_NEAR(world.object.localRotation(), c.half, 1e-3f) << name;
        world.StepTo(60);
        EXPECT_FLOAT_EQ(world.object.localRotation(), c.end) << name;
    }
}

TEST_F(TweenTest, RotateTurnsTheWorldAngleUnderARotatedParent) {
    auto& parent = runtime.CreateObject("parent");
    parent.SetLocalRotation(45);
    object.SetParent(&parent, false);
    // The target is the angle in the world. With the parent at 45, the object's local angle has to
    // end at 90 - 45 = 45.
    Tweens::Rotate(object, 90, 0.5f);
    StepTo(30);
    EXPECT_FLOAT_EQ(object.rotation(), 90);
    EXPECT_FLOAT_EQ(object.localRotation(), 45);
}

TEST_F(TweenTest, EaseShapesTheMidpoint) {
    struct Case {
        std::optional<Ease> ease;  // none: the default
        float overshoot;
        float x;  // half way from 0 to 10
    };
    // A tween without SetEase behaves as OutQuad: 10 · (1 − 0.5²) = 7.5. OutBack with no overshoot
    // is a plain cubic, 10 · (1 − 0.5³) = 8.75, while 1.70158 carries it past the target to 10.88
    // before it settles at exactly 10.
    for (Case c : {Case{std::nullopt, 0, 7.5f}, Case{Ease::OutQuad, 1.70158f, 7.5f}, Case{Ease::Linear, 1.70158f, 5},
                   Case{Ease::InQuad, 1.70158f, 2.5f}, Case{Ease::OutBack, 0, 8.75f},
                   Case{Ease::OutBack, 1.70158f, 10.876975f}}) {
        TweenWorld world;
        Tween t = Tweens::Move(world.object, {10, 0, 0}, 1);
        // Skipped for the first case, so that the built-in default is what gets tested.
        if (c.ease) t.SetEase(*c.ease, c.overshoot);
        world.StepTo(30);
        EXPECT_NEAR(world.object.position().x, c.x, 1e-4f) << EaseName(c.ease.value_or(Ease::Unset));
        world.StepTo(60);
        EXPECT_EQ(world.object.position().x, 10) << EaseName(c.ease.value_or(Ease::Unset));
    }
}

TEST_F(TweenTest, AnAnimationCurveShapesTheTweenOverItsKeySpan) {
    // Up and back down, drawn over two seconds: the tween plays it in one.
    AnimationCurve rise({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    int completions = 0;
    Tweens::LocalMove(object, {10, 0, 0}, 1).SetEase(rise).OnComplete([&] { ++completions; });
    // The curve's two seconds are squeezed into one, so frame 15 (0.25 s) reads the curve at 0.5,
    // frame 30 at its peak and frame 60 at its last key. That key is 0, so the tween completes
    // back at the start and not at its target of 10.
    StepTo(15);
    EXPECT_NEAR(object.localPosition().x, 5, 1e-4f);  // the curve's midpoint between its first two keys
    StepTo(30);
    EXPECT_NEAR(object.localPosition().x, 10, 1e-4f);
    StepTo(60);
    EXPECT_EQ(object.localPosition().x, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    bool started = false;
    Tweens::Move(object, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    StepTo(10);
    // Moved during the delay. The 4 must still be there at frame 29, which shows that a waiting
    // tween writes nothing, and it becomes the start: half way to 10 is 7.
    object.SetPosition({4, 0, 0});
    StepTo(29);
    EXPECT_FALSE(started);
    EXPECT_EQ(object.position().x, 4);
    StepTo(30);
    EXPECT_TRUE(started);
    StepTo(45);
    EXPECT_FLOAT_EQ(object.position().x, 7);
}

TEST_F(TweenTest, PauseStopsItsClockAndPlayResumesIt) {
    Probe probe;
    Tween t = probe.Start(0.5f);
    StepTo(15);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Of the 30 frames 15 are used up. The 30 paused ones do not count, so the end comes at 15 +
    // 30 + 15 = 60.
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    t.Play();
    EXPECT_EQ(StepUntil([&] { return probe.completions > 0; }), 60);
}

TEST_F(TweenTest, CallbacksComeInOrder) {
    std::vector<std::string> events;
    auto note = [&](const char* what) { return [&events, what] { events.push_back(what + std::to_string(Time::frameCount)); }; };
    Tweens::Scale(object, 2.0f, 2.0f / 60).OnStart(note("start@")).OnUpdate(note("update@")).OnComplete(note("complete@"));
    // The tween lasts two frames. OnStart comes before the first update, and the last update
    // before the completion; the two spare frames must add nothing.
    runtime.RunFrames(4);
    EXPECT_EQ(events, (std::vector<std::string>{"start@1", "update@1", "update@2", "complete@2"}));
    EXPECT_EQ(object.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnce) {
    Probe probe;
    Tween t = probe.Start(1);
    StepTo(10);
    t.Complete();
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_EQ(probe.completions, 1);
    EXPECT_FALSE(t.IsActive());
    runtime.RunFrames(60);
    EXPECT_EQ(probe.completions, 1);
}

// A handle whose tween has ended and one that never had a tween must both accept every call and do
// nothing. A completion set through them would add 10, so the count of 1 shows that none ran.
TEST_F(TweenTest, HandlesStaySafeAfterTheTweenEnds) {
    Probe probe;
    Tween ended = probe.Start(0);
    Tween empty;
    runtime.Step();
    for (Tween* t : {&ended, &empty}) {
        EXPECT_FALSE(t->IsActive());
        EXPECT_FALSE(t->IsPlaying());
        t->SetEase(Ease::InQuad).SetDelay(1).OnComplete([&] { probe.completions += 10; });
        t->Pause();
        t->Play();
        t->Complete();
        t->Kill(true);
    }
    runtime.RunFrames(10);
    EXPECT_EQ(probe.completions, 1);

    // This handle outlives the whole world its tween ran in, so it must notice that the tween is
    // gone without touching freed memory.
    Tween outlived;
    {
        TweenWorld gone;
        outlived = Tweens::Move(gone.object, {1, 0, 0}, 1);
        gone.runtime.Step();
        EXPECT_TRUE(outlived.IsActive());
    }
    EXPECT_FALSE(outlived.IsActive());
    outlived.Kill();
}

TEST_F(TweenTest, AlphaWritesOnlyTheAlphaChannel) {
    Color color{1, 0, 0, 1};
    Tweens::Alpha([&] { return color; }, [&](Color c) { color = c; }, 0, 1).SetEase(Ease::Linear);
    StepTo(10);
    // The tween reads the colour afresh and changes just its alpha, so the new green has to
    // survive. A tween that kept the colour from its start would turn it red again.
    color = {0, 1, 0, color.a};  // someone else tints it meanwhile
    StepTo(30);
    EXPECT_EQ(color.r, 0);
    EXPECT_EQ(color.g, 1);
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);

    float groupAlpha = 0;
    // The same call works on a bare float. Made at frame 30 and lasting 0.5 s, it ends at frame 60
    // together with the first tween of 1 s.
    Tweens::Alpha([&] { return groupAlpha; }, [&](float a) { groupAlpha = a; }, 1, 0.5f);
    StepTo(60);
    EXPECT_EQ(groupAlpha, 1);
    EXPECT_EQ(color.a, 0);
}

TEST_F(TweenTest, ValueTweensOfEveryType) {
    Vec2 v2;
    Vec3 v3;
    Color c = Color::Black();
    Tweens::To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2, -2}, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{1, 2, 3}, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 0}, 0.5f).SetEase(Ease::Linear);
    StepTo(15);
    // Half way each channel is the mean of its two ends: z is (0 + 3) / 2 = 1.5, and alpha falls
    // from 1 to 0.5. At frame 30 the values must equal the targets exactly.
    EXPECT_NEAR(v2.x, 1, 1e-5f);
    EXPECT_NEAR(v3.z, 1.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    StepTo(30);
    EXPECT_EQ(v2, (Vec2{2, -2}));
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenTest, MisuseIsReported) {
    Probe probe;
    EXPECT_THROW(probe.Start(0.5f).SetLoops(0), std::invalid_argument);
    EXPECT_THROW(probe.Start(0.5f).SetDelay(-1), std::invalid_argument);
    EXPECT_THROW(probe.Start(-1), std::invalid_argument);
    // An empty getter is refused when the tween is made, rather than failing later in the middle
    // of a frame.
    EXPECT_THROW(Tweens::To(std::function<float()>{}, [](float) {}, 1.0f, 1), std::invalid_argument);
    {
        // A Runtime with nothing added to it cannot play tweens, so making one there must throw
        // instead of returning a tween that never moves.
        Runtime bare;
        EXPECT_THROW(Tweens::Move(bare.CreateObject("o"), {1, 0, 0}, 1), std::logic_error);
    }
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndOnlyItsTweenDies) {
    LogCapture log;
    // The exception must stay inside the tween stage: the log names the target and the reason,
    // this tween dies, and the Probe made after it still ends on time at frame 30.
    Tween failing = Tweens::Move(object, {1, 0, 0}, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
    Probe probe;
    probe.Start(0.5f);
    EXPECT_EQ(StepUntil([&] { return probe.completions > 0; }), 30);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a tween of object failed and was killed: boom"));
}

}  // namespace
}  // namespace engine
