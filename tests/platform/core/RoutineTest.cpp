/*
 * Checks coroutines and delayed calls owned by a component, stepping the runtime frame by frame
 * and noting when each one goes on. Waits in game time follow Time::timeScale, a static value, so
 * the tests that set it to 0 put it back to 1. A coroutine runs up to its first wait inside
 * StartRoutine, then goes on during later frames until it ends, is stopped or loses its object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

class RoutineTest : public ::testing::Test {
protected:
    Runtime runtime;
    // Created through runtime, so it has to be declared after it.
    Host& host = runtime.CreateObject("host").AddComponent<Host>();
};

// Taking wait by value keeps the callable in the coroutine's own frame, so it does not depend on
// the temporary the caller passed in.
Routine WaitThenMark(std::function<Routine()> wait, int64_t* frameDone) {
    co_await wait();
    *frameDone = Time::frameCount;
}

Routine Seconds(float s) { co_await WaitSeconds(s); }
Routine Realtime(float s) { co_await WaitRealtime(s); }

TEST_F(RoutineTest, AWaitOfTEndsAtTheFirstFrameAtWhichTheElapsedTimeIsAtLeastT) {
    struct Case {
        float seconds;
        int64_t frame;  // frames of 1/60 s after the start (frame 0)
    };
    // 0.51 s is 30.6 frames, so it ends at frame 31. A wait of 0 still takes one frame, and
    // exactly 1/60 s must not slip to a second frame through rounding.
    for (Case c : {Case{0.5f, 30}, Case{0.51f, 31}, Case{1.0f / 60, 1}, Case{0.0f, 1}, Case{1.0f, 60}}) {
        Runtime fresh;
        Host& h = fresh.CreateObject("h").AddComponent<Host>();
        int64_t done = -1;
        float s = c.seconds;
        h.StartRoutine(WaitThenMark([s] { return Seconds(s); }, &done));
        // 70 frames exceed the longest wait of 60, so a wait that never ends leaves −1 and fails
        // instead of looping for ever.
        for (int i = 0; i < 70 && done < 0; ++i) fresh.Step();
        EXPECT_EQ(done, c.frame) << "wait of " << c.seconds;
    }
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    int64_t gameDone = -1, realDone = -1;
    host.StartRoutine(WaitThenMark([] { return Seconds(0.5f); }, &gameDone));
    host.StartRoutine(WaitThenMark([] { return Realtime(0.5f); }, &realDone));
    Time::timeScale = 0;
    runtime.RunFrames(60);
    EXPECT_EQ(realDone, 30);
    EXPECT_EQ(gameDone, -1);
    Time::timeScale = 1;
    runtime.RunFrames(30);
    // The game clock stood still for 60 frames and then needed 30 more for its 0.5 s, hence frame
    // 90.
    EXPECT_EQ(gameDone, 90);
}

TEST_F(RoutineTest, ARoutineDiesWhenItsObjectIsDeactivatedOrDestroyed) {
    int ticks = 0;
    // The counter comes in as a parameter, which is copied into the coroutine's frame; captures
    // would stay in the lambda object instead.
    auto ticker = [](int* t) -> Routine {
        while (true) {
            ++*t;
            co_await NextFrame();
        }
    };
    RoutineHandle h = host.StartRoutine(ticker(&ticks));
    runtime.RunFrames(3);
    // One tick inside StartRoutine and one in each of the three frames.
    EXPECT_EQ(ticks, 4);
    host.sceneObject().SetActive(false);
    EXPECT_FALSE(runtime.IsRunning(h));
    host.sceneObject().SetActive(true);  // reactivation does not revive it
    runtime.RunFrames(3);
    EXPECT_EQ(ticks, 4);

    h = host.StartRoutine(ticker(&ticks));
    Destroy(host.sceneObject());
    // Checked before a frame runs: Destroy ends the routine during the call. Its only tick, from
    // StartRoutine, brings the count to 5.
    EXPECT_FALSE(runtime.IsRunning(h));
    runtime.RunFrames(2);
    EXPECT_EQ(ticks, 5);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndAndHandlesCanBeAwaited) {
    std::vector<std::string> log;
    auto inner = [](std::vector<std::string>* l) -> Routine {
        l->push_back("inner start");
        co_await NextFrame();
        l->push_back("inner end");
    };
    auto outer = [inner](std::vector<std::string>* l) -> Routine {
        l->push_back("outer start");
        // Awaiting a routine runs it as part of this one, so \"outer end\" cannot come before
        // \"inner end\".
        co_await inner(l);
        l->push_back("outer end");
    };
    RoutineHandle first = host.StartRoutine(outer(&log));
    auto waiter = [](RoutineHandle h, std::vector<std::string>* l) -> Routine {
        // Awaiting a handle starts nothing; it waits for a routine already running to finish.
        co_await h;
        l->push_back("waiter");
    };
    host.StartRoutine(waiter(first, &log));
    runtime.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end", "waiter"}));
}

TEST_F(RoutineTest, WaitUntilAndStopRoutine) {
    bool flag = false;
    int done = 0;
    auto r = [](bool* f, int* d) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        ++*d;
    };
    host.StartRoutine(r(&flag, &done));
    RoutineHandle stopped = host.StartRoutine(r(&flag, &done));
    runtime.RunFrames(5);
    EXPECT_EQ(done, 0);
    // Stopped while its condition is still false. Otherwise both routines would go on in the next
    // step and done would be 2.
    host.StopRoutine(stopped);
    flag = true;
    runtime.Step();
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, NextFixedStepResumesInsideTheFixedStep) {
    bool sawFixed = false;
    auto r = [](bool* saw) -> Routine {
        // The flag starts as false, so the test also fails if the routine is not resumed within
        // the two frames.
        co_await NextFixedStep();
        *saw = Time::inFixedStep;
    };
    host.StartRoutine(r(&sawFixed));
    runtime.RunFrames(2);
    EXPECT_TRUE(sawFixed);
}

TEST_F(RoutineTest, ScheduledCallsRunOnGameTimeSkipAtTimeScaleZeroAndDieWithTheirOwner) {
    std::vector<int> order;
    // Entered before the call that is due sooner, so the expected order 1, 2 must come from the
    // due times.
    Invoke(host, "b", 0.1f, [&] { order.push_back(2); });
    Invoke(host, "a", 0.05f, [&] { order.push_back(1); });
    Invoke(host, "c", 0.2f, [&] { order.push_back(3); });
    EXPECT_TRUE(IsInvoking(host, "a"));
    CancelInvoke(host, "c");
    Time::timeScale = 0;
    runtime.RunFrames(30);
    EXPECT_TRUE(order.empty());
    Time::timeScale = 1;
    // Six frames of 1/60 s make just the 0.1 s that \"b\" needs, so the 30 frames at time scale 0
    // must not have counted.
    runtime.RunFrames(6);  // 0.1 s of game time
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    Invoke(host, "late", 0.05f, [&] { order.push_back(4); });
    // Destroys the component, not its object; that alone must drop the call. Ten frames are about
    // 0.17 s, well past its 0.05.
    Destroy(host);
    runtime.RunFrames(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
