/*
 * Runs small animation components in a bare runtime and checks their values against times worked
 * out by hand. Components are built with their fields set before they wake, listeners note when
 * things happen, and frames of 1/60 s are stepped until the expected moment. Much turns on which
 * clock a component follows: freezing Time::timeScale separates motions on real time from waits
 * and fades on game time. The last tests read the components from JSON content, to hold field
 * names, numeric codes and references in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "presentation/buttons/AdaptingEventSystemDragThreshold.h"
#include "presentation/anim/AutoDestroy.h"
#include "presentation/anim/CacEdit.h"
#include "presentation/anim/ClosePanel.h"
#include "presentation/anim/HideUI.h"
#include "presentation/anim/JellyEffect.h"
#include "presentation/anim/LoopAnim.h"
#include "presentation/anim/ObjectAppear.h"
#include "presentation/anim/RotateUI.h"
#include "presentation/anim/ScrollTex.h"
#include "presentation/anim/UIAppear.h"

using namespace engine;

namespace {

// One runtime step. Frame counts below follow from it: 15 frames are 0.25 s, 30 are 0.5 s.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kEps = 1e-4f;

// Linear both ways, so at half the time a motion is at half its value. An appearance runs from
// startValue to the resting value, and closing runs back.
AppearAnim ScaleFrom(Vec3 start) {
    AppearAnim anim;
    anim.appearType = EAppearType::scale;
    anim.ease = Ease::Linear;
    anim.closeEase = Ease::Linear;
    anim.startValue = start;
    return anim;
}

AppearAnim TurnFrom(float degrees, RotateMode mode) {
    AppearAnim anim = ScaleFrom({0, 0, degrees});
    anim.appearType = EAppearType::rotate;
    anim.rotateMode = mode;
    return anim;
}

// The start value of a move is an offset from the resting place, not a position: resting at y 20
// with an offset of -100 starts at -80.
AppearAnim MoveFrom(Vec3 offset) {
    AppearAnim anim = ScaleFrom(offset);
    anim.appearType = EAppearType::move;
    return anim;
}

class AnimationsTest : public testing::Test {
protected:
    // Has to be there before a component is built, since components here start motions when they
    // wake up.
    AnimationsTest() { runtime.AddModule<TweenManager>(); }
    // Screen::dpi is static and outlives the runtime, so a test that changes it would otherwise
    // affect the next.
    ~AnimationsTest() override { Screen::dpi = 160; }

    /// A component whose fields are set before its object wakes up.
    template <class T>
    T& Build(const std::string& name, const std::function<void(T&)>& setup, SceneObject* parent = nullptr) {
        T* component = nullptr;
        {
            // Waking is held back until this scope ends, so setup can add sibling components and
            // set fields that are read on waking. Once Build returns, the component has woken.
            Runtime::BuildScope scope(runtime);
            component = &runtime.CreateObject(name, parent).AddComponent<T>();
            setup(*component);
        }
        return *component;
    }

    /// Steps until done() holds after a frame; how many frames that took (limit + 1 if never).
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is asked after the step, never before, so the smallest result is 1. A
        // condition that returns false throughout serves to watch a fixed number of frames.
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Step();
            if (done()) return frame;
        }
        return limit + 1;
    }

    Runtime runtime;
};

// ---- UIAppear ----

TEST_F(AnimationsTest, FadingUIAppearIsOpaqueHalfWayAndFinishesOnRealTimeWhilePaused) {
    Time::timeScale = 0;  // the pre-interstitial notice freezes game time
    // The delay of 0.2 s is 12 frames. Waiting here is on Time::unscaledTime, which runs on while
    // game time stands still.
    UIAppear& ui = Build<UIAppear>("Panel", [](UIAppear& u) {
        u.appearDelay = 0.2f;
        u.duration = 0.5f;
        u.fading = true;
        u.anims = {ScaleFrom({0, 0, 1})};
    });
    ASSERT_TRUE(ui.canvasGroup);  // added when it woke up
    EXPECT_FLOAT_EQ(ui.canvasGroup->alpha, 0);
    // -1 means not seen yet, as 0 is a time that can occur.
    double started = -1, opaque = -1, finished = -1;
    ui.onStartEvt.AddListener([&] { started = Time::unscaledTime; });
    ui.onFinishEvt.AddListener([&] { finished = Time::unscaledTime; });
    float alphaAtTenth = -1;
    FramesUntil([&] {
        const double sinceStart = Time::unscaledTime - started;
        // The fade gets half the duration: 0.1 / 0.25 = 0.4 at this moment, while the motions are
        // at 0.1 / 0.5 = 0.2.
        if (started >= 0 && std::abs(sinceStart - 0.1) < 1e-6) alphaAtTenth = ui.canvasGroup->alpha;
        if (opaque < 0 && ui.canvasGroup->alpha >= 1 - 1e-5f) opaque = Time::unscaledTime;
        return finished >= 0;
    });
    EXPECT_NEAR(started, 0.2, 1e-6);
    EXPECT_NEAR(opaque - started, 0.25, 1e-6);
    EXPECT_NEAR(alphaAtTenth, 0.4f, kEps);  // twice the rate of the motions
    EXPECT_NEAR(finished - started, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(ui.canvasGroup->alpha, 1);
    const Vec3 scale = ui.sceneObject().localScale();
    EXPECT_NEAR(scale.x, 1, kEps);
    EXPECT_NEAR(scale.y, 1, kEps);
    // Game time did not advance at all, so what was measured above ran on real time.
    EXPECT_DOUBLE_EQ(Time::time, 0);
}

// Without fading, alpha is a switch: 0 during the delay, 1 once the motions start, and 0 in the
// call that closes. With no delay asked for, the callback comes from inside Close, before another
// frame.
TEST_F(AnimationsTest, NonFadingUIAppearIsOpaqueFromItsMotionsAndTransparentFromItsClosing) {
    for (const bool disable : {false, true}) {
        SCOPED_TRACE(disable ? "closing hides it" : "closing keeps it active");
        UIAppear& ui = Build<UIAppear>("Button", [](UIAppear& u) {
            u.appearDelay = 0.1f;
            u.duration = 0.3f;
            u.closeDuration = 0.4f;
            u.anims = {ScaleFrom({0.5f, 0.5f, 1})};
        });
        bool started = false, finished = false;
        ui.onStartEvt.AddListener([&] { started = true; });
        ui.onFinishEvt.AddListener([&] { finished = true; });
        FramesUntil([&] {
            if (!started) {
                EXPECT_FLOAT_EQ(ui.canvasGroup->alpha, 0);
            }
            return started;
        });
        EXPECT_FLOAT_EQ(ui.canvasGroup->alpha, 1);  // at the end of the frame its motions start in
        FramesUntil([&] { return finished; });

        int closed = 0;
        ui.Close([&] { ++closed; }, disable, 0);
        EXPECT_FLOAT_EQ(ui.canvasGroup->alpha, 0);
        EXPECT_EQ(closed, 1);  // no fade, no wait
        EXPECT_EQ(ui.sceneObject().activeSelf(), !disable);
        // 30 frames are 0.5 s, beyond the 0.4 s of closing. The element left active shrinks to its
        // start scale of 0.5; the hidden one keeps the 1 it had.
        runtime.RunFrames(30);
        // Its motion still runs while it stays active; hiding killed it.
        const float expected = disable ? 1 : 0.5f;
        EXPECT_NEAR(ui.sceneObject().localScale().x, expected, kEps);
        EXPECT_EQ(closed, 1);
        runtime.Destroy(ui.sceneObject());
        runtime.Step();
    }
}

TEST_F(AnimationsTest, FadingCloseFadesOverItsDurationThenHidesAndCallsBack) {
    UIAppear& ui = Build<UIAppear>("Panel", [](UIAppear& u) {
        u.duration = 0.2f;
        u.closeDuration = 0.4f;
        u.fading = true;
        u.anims = {MoveFrom({0, -100, 0})};
    });
    // 30 frames outlast the 0.2 s appearance started on waking.
    runtime.RunFrames(30);
    EXPECT_NEAR(ui.sceneObject().localPosition().y, 0, kEps);
    // Moves the resting place; the next appearance ends there, so it starts from y 20 - 100 = -80.
    ui.ChangePos({10, 20});
    ui.Appear({}, 0);
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(ui.canvasGroup->alpha, 1);
    EXPECT_NEAR(ui.sceneObject().localPosition().x, 10, kEps);
    EXPECT_NEAR(ui.sceneObject().localPosition().y, 20, kEps);

    double closed = -1;
    const double closeAt = Time::unscaledTime;
    ui.Close([&] { closed = Time::unscaledTime; }, true, 0.1f);
    runtime.RunFrames(18);  // 0.1 s delay, then 0.2 s of the 0.4 s fade
    EXPECT_NEAR(ui.canvasGroup->alpha, 0.5f, kEps);
    EXPECT_NEAR(ui.sceneObject().localPosition().y, -30, kEps);  // half-way back to its start offset
    FramesUntil([&] { return closed >= 0; });
    // The delay of 0.1 s and the whole 0.4 s fade.
    EXPECT_NEAR(closed - closeAt, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(ui.canvasGroup->alpha, 0);
    EXPECT_FALSE(ui.sceneObject().activeSelf());

    // A hidden element does not close again.
    bool calledAgain = false;
    ui.Close([&] { calledAgain = true; }, true, 0);
    runtime.RunFrames(30);
    EXPECT_FALSE(calledAgain);
}

TEST_F(AnimationsTest, ClosingCutsARunningAppearanceShort) {
    UIAppear& ui = Build<UIAppear>("Panel", [](UIAppear& u) {
        u.duration = 0.5f;
        u.closeDuration = 0.2f;
        u.fading = true;
    });
    int finishes = 0;
    ui.onFinishEvt.AddListener([&] { ++finishes; });
    runtime.RunFrames(6);
    ui._Close(false);
    runtime.RunFrames(60);
    // An appearance cut short does not raise its finish event, even though 60 frames run past the
    // time it would have ended.
    EXPECT_EQ(finishes, 0);
    EXPECT_FLOAT_EQ(ui.canvasGroup->alpha, 0);
    EXPECT_TRUE(ui.sceneObject().activeSelf());
}

// If the appearance kept running beside the closing, both would write the scale and it would grow
// in some frames. After 10 frames it is about a third of the way, so there is something to shrink
// from.
TEST_F(AnimationsTest, ClosingDuringTheAppearanceShrinksFromWhereItIsEveryFrame) {
    UIAppear& ui = Build<UIAppear>("Panel", [](UIAppear& u) {
        u.duration = 0.5f;
        u.closeDuration = 0.2f;
        u.anims = {ScaleFrom({0, 0, 1})};
    });
    runtime.RunFrames(10);
    float last = ui.sceneObject().localScale().x;
    ASSERT_GT(last, 0.1f);
    ui._Close(false);
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step();
        const float now = ui.sceneObject().localScale().x;
        ASSERT_LE(now, last + kEps) << "frame " << frame;
        last = now;
    }
    EXPECT_NEAR(last, 0, kEps);
}

TEST_F(AnimationsTest, AppearOnAHiddenElementShowsItAndCallsBackAfterItsDelay) {
    UIAppear& ui = Build<UIAppear>("Panel", [](UIAppear& u) {
        u.duration = 0.3f;
        u.anims = {ScaleFrom({0, 0, 1})};
    });
    runtime.RunFrames(30);
    ui.sceneObject().SetActive(false);
    std::vector<double> finishes;
    ui.onFinishEvt.AddListener([&] { finishes.push_back(Time::unscaledTime); });
    double called = -1;
    ui.Appear([&] { called = Time::unscaledTime; }, 0.2f);
    EXPECT_TRUE(ui.sceneObject().activeSelf());
    FramesUntil([&] { return called >= 0; });
    // Its enabling started an appearance of its own beside the one asked for.
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_NEAR(called - finishes.back(), 0.2, 1e-6);
}

TEST_F(AnimationsTest, DisablingAnUIAppearFreezesItsMotions) {
    UIAppear& ui = Build<UIAppear>("Panel", [](UIAppear& u) {
        u.duration = 0.5f;
        u.anims = {ScaleFrom({0, 0, 1})};
    });
    bool finished = false;
    ui.onFinishEvt.AddListener([&] { finished = true; });
    // 15 of 30 frames leave the scale near the middle, so a jump to either end would show.
    runtime.RunFrames(15);
    ui.SetEnabled(false);
    const float frozen = ui.sceneObject().localScale().x;
    EXPECT_GT(frozen, 0);
    EXPECT_LT(frozen, 1);
    // Twice the duration: a motion that went on, or a finish raised late, would show.
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(ui.sceneObject().localScale().x, frozen);
    EXPECT_FALSE(finished);
}

// ---- ClosePanel ----

TEST_F(AnimationsTest, ClosePanelOnAHiddenPanelCallsBackAtOnceWithoutEvents) {
    ClosePanel& panel = Build<ClosePanel>("Panel", [](ClosePanel&) {});
    int events = 0;
    panel.onStartCloseEvt.AddListener([&] { ++events; });
    panel.onCloseEvt.AddListener([&] { ++events; });
    panel.sceneObject().SetActive(false);
    bool called = false;
    // The delay of 0.5 s is not waited for: the callback runs inside the call. The 60 frames that
    // follow make sure no event turns up later.
    panel.Close([&] { called = true; }, false, 0.5f);
    EXPECT_TRUE(called);
    runtime.RunFrames(60);
    EXPECT_EQ(events, 0);
}

// Three fading elements close in 0.2, 0.4 and 0.3 s. The slowest is in the middle, so taking the
// first or the last one's duration would give a different wait.
class ClosePanelTest : public AnimationsTest {
protected:
    ClosePanelTest() {
        panel = &Build<ClosePanel>("Panel", [](ClosePanel&) {});
        for (const float closeDuration : {0.2f, 0.4f, 0.3f}) {
            UIAppear& ui = Build<UIAppear>("Element", [&](UIAppear& u) {
                u.duration = 0.1f;
                u.closeDuration = closeDuration;
                u.fading = true;
            }, &panel->sceneObject());
            panel->UpdateUIAppear(&ui, true);
            elements.push_back(&ui);
        }
        // 10 frames let the 0.1 s appearances finish.
        runtime.RunFrames(10);
    }

    ClosePanel* panel = nullptr;
    std::vector<UIAppear*> elements;
};

// The panel waits for the longest closing, 0.4 s, hides itself and then calls back, which the
// callback checks from inside. Ignoring the main events drops the start and close events but not
// the callback.
TEST_F(ClosePanelTest, HidesItselfAfterItsSlowestElementHasClosed) {
    for (const bool ignoreMainEvt : {false, true}) {
        SCOPED_TRACE(ignoreMainEvt ? "main events ignored" : "main events raised");
        std::vector<std::string> order;
        panel->onStartCloseEvt.AddListener([&] { order.push_back("start"); });
        panel->onCloseEvt.AddListener([&] { order.push_back("close"); });
        double hidden = -1;
        const double closeAt = Time::time;
        panel->Close([&] {
            EXPECT_FALSE(panel->sceneObject().activeSelf());
            order.push_back("callback");
            hidden = Time::time;
        }, ignoreMainEvt, 0);
        FramesUntil([&] { return hidden >= 0; });
        EXPECT_NEAR(hidden - closeAt, 0.4, 1e-6);
        const std::vector<std::string> expected =
            ignoreMainEvt ? std::vector<std::string>{"callback"} : std::vector<std::string>{"start", "close", "callback"};
        EXPECT_EQ(order, expected);

        // These listeners refer to order, which ends with this round.
        panel->onStartCloseEvt.RemoveAllListeners();
        panel->onCloseEvt.RemoveAllListeners();
        int opened = 0;
        panel->onOpenEvt.AddListener([&] { ++opened; });
        // Brings the panel and its elements back for the next round, with the open event raised
        // once during the call.
        panel->ActiveAll();
        EXPECT_EQ(opened, 1);
        panel->onOpenEvt.RemoveAllListeners();
        runtime.RunFrames(10);
        for (UIAppear* ui : elements) EXPECT_FLOAT_EQ(ui->canvasGroup->alpha, 1);
    }
}

// Here the two clocks part: the elements fade out on real time while the panel's own wait stands
// still, so it stays active around invisible elements.
TEST_F(ClosePanelTest, WaitsOnGameTimeWhileItsElementsCloseOnRealTime) {
    Time::timeScale = 0;
    bool called = false;
    panel->Close([&] { called = true; }, false, 0);
    runtime.RunFrames(60);
    EXPECT_FALSE(called);
    EXPECT_TRUE(panel->sceneObject().activeSelf());
    for (UIAppear* ui : elements) EXPECT_FLOAT_EQ(ui->canvasGroup->alpha, 0);
    Time::timeScale = 1;
    // 0.4 s are 24 frames, with one to spare.
    EXPECT_LE(FramesUntil([&] { return called; }), 25);
}

// Adding what is there and removing what is not change nothing, and the others keep their order.
TEST_F(ClosePanelTest, UpdateUIAppearAddsOnceAndRemovesWhatItHas) {
    UIAppear* first = elements.front();
    panel->UpdateUIAppear(first, true);
    EXPECT_EQ(panel->uIAppears.size(), 3u);
    panel->UpdateUIAppear(first, false);
    ASSERT_EQ(panel->uIAppears.size(), 2u);
    EXPECT_EQ(panel->uIAppears.front().get(), elements[1]);
    panel->UpdateUIAppear(first, false);
    EXPECT_EQ(panel->uIAppears.size(), 2u);
}

// ---- ObjectAppear ----

TEST_F(AnimationsTest, ObjectAppearCalledTwiceQuicklyLeavesOnlyTheSecondRunning) {
    // It also starts by itself on waking, so three appearances are asked for in all and just the
    // last may start.
    ObjectAppear& appear = Build<ObjectAppear>("Prop", [](ObjectAppear& a) {
        a.appearDelay = 0.2f;
        a.duration = 0.3f;
        a.anims = {ScaleFrom({0, 0, 1})};
        a.scaleTarget = {2, 2, 1};
    });
    int starts = 0, finishes = 0;
    appear.onStartEvt.AddListener([&] { ++starts; });
    appear.onFinishEvt.AddListener([&] { ++finishes; });
    bool firstCalled = false, secondCalled = false;
    appear.Appear([&] { firstCalled = true; }, 0);
    // Two frames lie inside the 12 frame delay, so the first call has not begun moving.
    runtime.RunFrames(2);
    appear.Appear([&] { secondCalled = true; }, 0);
    FramesUntil([&] { return secondCalled; });
    // A replaced call loses its callback as well; these extra frames would reveal one that came
    // late.
    runtime.RunFrames(60);
    EXPECT_FALSE(firstCalled);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(appear.sceneObject().localScale().x, 2, kEps);
}

TEST_F(AnimationsTest, ObjectAppearCalledAgainMidwayStopsTheFirstMotionAtOnce) {
    ObjectAppear& appear = Build<ObjectAppear>("Prop", [](ObjectAppear& a) {
        a.appearDelay = 0.2f;
        a.duration = 0.5f;
        a.anims = {ScaleFrom({0, 0, 1})};
        a.scaleTarget = {2, 2, 1};
    });
    appear.Appear({}, 0);
    // 24 frames are the 0.2 s delay and 0.2 s of the 0.5 s motion, so the scale is near 0.8 on its
    // way to 2.
    runtime.RunFrames(24);  // the delay and part of the motion
    appear.Appear({}, 0);
    const float held = appear.sceneObject().localScale().x;
    ASSERT_GT(held, 0.1f);
    runtime.RunFrames(10);  // within the second delay nothing moves
    EXPECT_NEAR(appear.sceneObject().localScale().x, held, kEps);
    // Twelve frames end the second delay. Growth is measured from here on, so a restart from the
    // start value is not taken for shrinking.
    runtime.RunFrames(2);
    float last = appear.sceneObject().localScale().x;
    for (int frame = 0; frame < 40; ++frame) {
        runtime.Step();
        const float now = appear.sceneObject().localScale().x;
        ASSERT_GE(now, last - kEps) << "frame " << frame;
        last = now;
    }
    EXPECT_NEAR(last, 2, kEps);
}

TEST_F(AnimationsTest, ObjectAppearMovesOnRealTimeButFadesItsSpriteOnGameTime) {
    Time::timeScale = 0;
    SpriteRenderer* sprite = nullptr;
    ObjectAppear& appear = Build<ObjectAppear>("Prop", [&](ObjectAppear& a) {
        // Set before waking, when the component takes the resting place and alpha it will return
        // to.
        a.sceneObject().SetLocalPosition({3, 4, 0});
        sprite = &a.sceneObject().AddComponent<SpriteRenderer>();
        sprite->color = {1, 0, 0, 0.8f};
        a.sr = sprite;
        a.fading = true;
        a.duration = 0.5f;
        a.anims = {MoveFrom({0, -2, 0})};
    });
    EXPECT_FLOAT_EQ(appear.originAlpha, 0.8f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    // Waking puts it at its start at once: 4 - 2 = 2, with the sprite at alpha 0.
    EXPECT_NEAR(appear.sceneObject().localPosition().y, 2, kEps);
    bool finished = false;
    appear.onFinishEvt.AddListener([&] { finished = true; });
    FramesUntil([&] { return finished; });
    EXPECT_NEAR(appear.sceneObject().localPosition().y, 4, kEps);
    // The finish event belongs to the motion alone: the fade has not advanced, as game time stood
    // still.
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    Time::timeScale = 1;
    // 31 frames cover the 0.5 s fade now that game time runs.
    runtime.RunFrames(31);
    EXPECT_NEAR(sprite->color.a, 0.8f, kEps);
}

TEST_F(AnimationsTest, ObjectAppearWithRandomDelayStartsWithinItsDelay) {
    // A fixed seed makes the random delays the same in each run.
    Random::Seed(11);
    std::vector<double> starts;
    for (int i = 0; i < 5; ++i) {
        ObjectAppear& appear = Build<ObjectAppear>("Prop", [](ObjectAppear& a) {
            a.appearDelay = 1;
            a.randomDelay = true;
        });
        const double began = Time::unscaledTime;
        appear.onStartEvt.AddListener([&starts, began] { starts.push_back(Time::unscaledTime - began); });
    }
    runtime.RunFrames(61);
    ASSERT_EQ(starts.size(), 5u);
    // A start is noticed at a frame's end, hence one frame of allowance. The spread below shows
    // that the delays are not all the full second.
    for (const double s : starts) EXPECT_LE(s, 1 + kFrame);
    EXPECT_GT(*std::max_element(starts.begin(), starts.end()) - *std::min_element(starts.begin(), starts.end()), kFrame);
}

// ---- rotate motions ----

/// How far the object's local z angle is from `degrees`, whole turns ignored.
float OffAngle(const SceneObject& object, float degrees) {
    return std::abs(Mathf::DeltaAngle(object.localEulerAngles().z, degrees));
}

TEST_F(AnimationsTest, UIAppearTurnsInByItsRotateModeAndBackTheShortestWay) {
    struct Case {
        const char* name;
        RotateMode mode;
        float halfWayIn;  // from 270 to 0 in 0.5 s, linear
    };
    // The shortest way passes 360; the full difference turns back through 135. Closing always
    // takes the shortest way back to 270, through 315.
    for (const Case c : {Case{"fast", RotateMode::Fast, 315}, Case{"beyond 360", RotateMode::FastBeyond360, 135}}) {
        SCOPED_TRACE(c.name);
        UIAppear& ui = Build<UIAppear>("Dial", [&](UIAppear& u) {
            u.duration = 0.5f;
            u.closeDuration = 0.5f;
            u.anims = {TurnFrom(270, c.mode)};
        });
        SceneObject& object = ui.sceneObject();
        EXPECT_LT(OffAngle(object, 270), 1e-3f);
        // 15 frames are half of the 0.5 s motion; the 20 after them carry it past its end.
        runtime.RunFrames(15);
        EXPECT_LT(OffAngle(object, c.halfWayIn), 1e-3f);
        runtime.RunFrames(20);
        EXPECT_LT(OffAngle(object, 0), 1e-3f);
        ui._Close(false);
        runtime.RunFrames(15);
        EXPECT_LT(OffAngle(object, 315), 1e-3f);
        runtime.RunFrames(20);
        EXPECT_LT(OffAngle(object, 270), 1e-3f);
        runtime.Destroy(object);
        runtime.Step();
    }
}

// Unlike UIAppear, the rotate mode is not followed here: both modes must pass the same half-way
// angle, (300 + 390) / 2 = 345.
TEST_F(AnimationsTest, ObjectAppearTurnsToItsRestingAngleTheShortestWayWhateverItsMode) {
    for (const RotateMode mode : {RotateMode::Fast, RotateMode::FastBeyond360}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ObjectAppear& appear = Build<ObjectAppear>("Lid", [&](ObjectAppear& a) {
            // The angle it has on waking is the one it comes to rest at.
            a.sceneObject().SetLocalEulerAngles({0, 0, 30});
            a.duration = 0.5f;
            a.anims = {TurnFrom(300, mode)};
        });
        SceneObject& object = appear.sceneObject();
        EXPECT_FLOAT_EQ(appear.originAngles.z, 30);
        runtime.RunFrames(15);
        EXPECT_LT(OffAngle(object, 345), 1e-3f);  // 300 to 390, not back through 165
        runtime.RunFrames(20);
        EXPECT_LT(OffAngle(object, 30), 1e-3f);
        runtime.Destroy(object);
        runtime.Step();
    }
}

// ---- LoopAnim, RotateUI, JellyEffect, ScrollTex ----

TEST_F(AnimationsTest, LoopAnimPulsesOnlyTheAxesItLoops) {
    struct Case {
        bool loopX, loopY;
        float maxX, maxY;
    };
    // The default ratio is 1.1, so 2 peaks at 2.2 and 3 at 3.3. An axis that does not loop still
    // takes its size from originSize.
    for (const Case c : {Case{true, true, 2.2f, 3.3f}, Case{true, false, 2.2f, 3}, Case{false, true, 2, 3.3f}}) {
        SCOPED_TRACE(testing::Message() << "loopX " << c.loopX << " loopY " << c.loopY);
        LoopAnim& loop = Build<LoopAnim>("Badge", [&](LoopAnim& l) {
            l.originSize = {2, 3, 1};
            l.loopX = c.loopX;
            l.loopY = c.loopY;
        });
        SceneObject& object = loop.sceneObject();
        // A scale outside the range of the loop, so the moment it takes over is visible.
        object.SetLocalScale({5, 5, 1});
        runtime.RunFrames(17);  // still within the 0.3 s delay
        EXPECT_FLOAT_EQ(object.localScale().x, 5);
        float maxX = 0, maxY = 0, minX = 10, minY = 10;
        double firstPeak = -1;
        // Counted back to the moment of building, as 17 frames have run.
        const double began = Time::time - 17 * kFrame;
        FramesUntil([&] {
            const Vec3 s = object.localScale();
            if (firstPeak < 0 && (s.x >= c.maxX - kEps && s.y >= c.maxY - kEps)) firstPeak = Time::time - began;
            maxX = std::max(maxX, s.x), maxY = std::max(maxY, s.y);
            minX = std::min(minX, s.x), minY = std::min(minY, s.y);
            // False throughout, so all 120 frames are watched and the extremes cover whole pulses.
            return false;
        }, 120);
        EXPECT_NEAR(maxX, c.maxX, kEps);
        EXPECT_NEAR(maxY, c.maxY, kEps);
        EXPECT_NEAR(minX, 2, kEps);
        EXPECT_NEAR(minY, 3, kEps);
        // The delay and then 0.25 s of growing.
        EXPECT_NEAR(firstPeak, 0.3 + 0.25, 1e-6);

        loop.SetEnabled(false);
        const Vec3 frozen = object.localScale();
        runtime.RunFrames(20);
        // Exact equality, because nothing may write the scale while the component is disabled.
        EXPECT_EQ(object.localScale(), frozen);
        runtime.Destroy(object);
        runtime.Step();
    }
}

// Clockwise is negative. After 180 frames in all it has turned -450 degrees, which is one whole
// turn and -90.
TEST_F(AnimationsTest, RotateUITurnsClockwiseAt150DegreesPerSecondAndWraps) {
    RotateUI& spinner = Build<RotateUI>("Spinner", [](RotateUI&) {});
    runtime.RunFrames(60);
    EXPECT_NEAR(spinner.sceneObject().rotation(), -150, 1e-3f);
    runtime.RunFrames(120);
    EXPECT_NEAR(spinner.angles.z, -90, 1e-3f);  // -450 keeps its sign when wrapped
    EXPECT_NEAR(spinner.sceneObject().rotation(), -90, 1e-3f);
}

// Height follows from width: at a width of 2.05 it is 1 / 2.05, as the resting 2 * 0.5 gives an
// area of 1.
TEST_F(AnimationsTest, JellyEffectSwingsTheWidthWhileKeepingTheAreaAndSettles) {
    for (const float dir : {1.0f, -1.0f}) {
        SCOPED_TRACE(dir);
        JellyEffect& jelly = Build<JellyEffect>("Jelly", [&](JellyEffect& j) {
            j.originScale = {2, 0.5f, 1};
            j.initDirX = dir;
        });
        runtime.Step();
        // A push of 3 gives a width velocity of 3 per second, so one frame changes 2 to 2.05, or
        // to 1.95 when the first direction is negative.
        jelly.AddForce(3);
        runtime.Step();
        SceneObject& object = jelly.sceneObject();
        EXPECT_NEAR(object.localScale().x, 2 + dir * 3 * kFrame, kEps);  // the velocity before the frame's pull
        // 180 frames, or 3 s, are enough for the swing to die down.
        for (int frame = 0; frame < 180; ++frame) {
            runtime.Step();
            EXPECT_NEAR(object.localScale().x * object.localScale().y, 1, kEps);
        }
        EXPECT_NEAR(object.localScale().x, 2, 1e-3f);
        EXPECT_FLOAT_EQ(object.localScale().z, 1);
        runtime.Destroy(object);
        runtime.Step();
    }
}

TEST_F(AnimationsTest, ScrollTexOffsetFollowsGameTime) {
    ScrollTex& scroll = Build<ScrollTex>("Water", [](ScrollTex& s) {
        // The component works on the sprite renderer of its own object, so that is added before
        // waking.
        s.sceneObject().AddComponent<SpriteRenderer>();
        s.scrollX = 0.25f;
        s.scrollY = -1;
    });
    // One second, so the offset equals the scroll speeds; -1 is not wrapped to 0.
    runtime.RunFrames(60);
    const Vec2 offset = scroll.sceneObject().GetComponent<SpriteRenderer>()->textureOffset;
    EXPECT_NEAR(offset.x, 0.25f, kEps);
    EXPECT_NEAR(offset.y, -1, kEps);
    Time::timeScale = 0;
    runtime.RunFrames(30);
    EXPECT_EQ(scroll.sceneObject().GetComponent<SpriteRenderer>()->textureOffset, offset);
}

// ---- HideUI, AutoDestroy ----

TEST_F(AnimationsTest, HideUIButtonFlipsItsGroupsAndObjects) {
    CanvasGroup* group = nullptr;
    SceneObject* extra = nullptr;
    HideUI& hide = Build<HideUI>("Eye", [&](HideUI& h) {
        // Present before waking, so that HideUI can attach to its click.
        h.sceneObject().AddComponent<Button>();
        group = &runtime.CreateObject("Group").AddComponent<CanvasGroup>();
        extra = &runtime.CreateObject("Extra");
        h.cgs = {group};
        h.objs = {extra};
    });
    Button& button = *hide.sceneObject().GetComponent<Button>();
    // The click is raised directly, without pointer or event system. One click switches the alpha
    // and the objects together, the next takes both back.
    button.onClick.Invoke();
    EXPECT_TRUE(hide.hide);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(extra->activeSelf());
    button.onClick.Invoke();
    EXPECT_FALSE(hide.hide);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(extra->activeSelf());
}

TEST_F(AnimationsTest, AutoDestroyRemovesOrHidesAfterItsDuration) {
    struct Case {
        bool disable, fading;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "disable " << c.disable << " fading " << c.fading);
        SpriteRenderer* sprite = nullptr;
        AutoDestroy& autoDestroy = Build<AutoDestroy>("Puff", [&](AutoDestroy& a) {
            sprite = &a.sceneObject().AddComponent<SpriteRenderer>();
            // A colour unlike white, which shows that fading resets it on waking and starts from
            // full alpha.
            sprite->color = {1, 0, 0, 0.3f};
            a.sr = sprite;
            a.duration = 0.5f;
            a.disable = c.disable;
            a.fading = c.fading;
        });
        // A Ref turns false once its object is destroyed, so it can still be asked afterwards,
        // where a plain reference could not.
        const Ref<SceneObject> object(&autoDestroy.sceneObject());
        if (c.fading) {
            EXPECT_EQ(sprite->color, Color::White());
        }
        // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75 of the way, which leaves alpha 0.25.
        runtime.RunFrames(15);
        if (c.fading) {
            EXPECT_NEAR(sprite->color.a, 0.25f, kEps);  // out-quad at half time
        }
        // 29 of 30 frames have passed, so it must still be there; two more take it over the end.
        runtime.RunFrames(14);
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->activeSelf());
        runtime.RunFrames(2);
        if (c.disable) {
            ASSERT_TRUE(object);
            EXPECT_FALSE(object->activeSelf());
            object->SetActive(true);  // each enabling counts down again
            runtime.RunFrames(31);
            EXPECT_FALSE(object->activeSelf());
            runtime.Destroy(*object);
            runtime.Step();
        } else {
            EXPECT_FALSE(object);
        }
    }
}

// ---- AdaptingEventSystemDragThreshold ----

TEST_F(AnimationsTest, DragThresholdScalesWithDpiRoundingHalvesToEven) {
    struct Case {
        float dpi;
        int threshold;
    };
    EventSystem& events = Build<EventSystem>("EventSystem", [](EventSystem&) {});
    auto& adapting = Build<AdaptingEventSystemDragThreshold>("Adapting", [&](AdaptingEventSystemDragThreshold& a) {
        a.runOnAwake = false;
        a.eventSystem = &events;
    });
    EXPECT_EQ(events.pixelDragThreshold, 10);  // not run on awake
    // The default settings come to 0.3 pixels per dpi. 225 gives 67.5 and 275 gives 82.5; halves
    // go to the even neighbour, 68 and 82, where rounding halves up would give 83 for the second.
    for (const Case c : {Case{420, 126}, Case{225, 68}, Case{275, 82}, Case{100, 30}}) {
        SCOPED_TRACE(c.dpi);
        adapting.UpdatePixelDrag(c.dpi);
        EXPECT_EQ(events.pixelDragThreshold, c.threshold);
    }
}

TEST_F(AnimationsTest, DragThresholdIsSetOnAwakeFromTheScreenDpi) {
    // Set before building, because waking reads it: 420 * 0.3 = 126.
    Screen::dpi = 420;
    EventSystem* events = nullptr;
    Build<AdaptingEventSystemDragThreshold>("EventSystem", [&](AdaptingEventSystemDragThreshold& a) {
        events = &a.sceneObject().AddComponent<EventSystem>();
        a.Reset();  // authoring: takes the event system on its own object
    });
    EXPECT_EQ(events->pixelDragThreshold, 126);
}

TEST_F(AnimationsTest, DragThresholdWithoutAnEventSystemOnlyWarns) {
    // An event system elsewhere in the scene is not picked up: its threshold stays at 10.
    EventSystem& other = Build<EventSystem>("Other", [](EventSystem&) {});
    // Opened before building, as the warning is logged on waking.
    LogCapture log;
    Screen::dpi = 420;
    Build<AdaptingEventSystemDragThreshold>("Adapting", [](AdaptingEventSystemDragThreshold&) {});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, AdaptingEventSystemDragThreshold::kNoEventSystemWarning));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(other.pixelDragThreshold, 10);
}

// ---- Content ----

// Every component under its content name, with its fields and event methods.
constexpr const char* kScreen = R"({"name": "Screen", "components": [{"type": "EventSystem"},
    {"type": "AdaptingEventSystemDragThreshold", "eventSystem": "@screen/EventSystem", "referenceDPI": 160,
     "referencePixelDrag": 20, "runOnAwake": false}, {"type": "CanvasScaler"}, {"type": "CacEdit"}],
  "id": "screen", "children": [
  {"name": "Panel", "id": "panel", "components": [
    {"type": "UIAppear", "appearDelay": 0.1, "duration": 0.4, "closeDuration": 0.3, "fading": true,
     "anims": [{"appearType": "move", "ease": 27, "closeEase": 6, "startValue": [0, -200], "rotateMode": 1},
               {"appearType": "rotate", "ease": 0, "appearAC": [[0, 0], [1, 1]], "startValue": [0, 0, 90]}],
     "onStartEvt": [], "onFinishEvt": [{"target": "@panel/ClosePanel", "method": "_close", "arg": true},
                                       {"target": "@panel/UIAppear", "method": "_Close", "arg": false},
                                       {"target": "@panel/ClosePanel", "method": "ActiveAll"}]},
    {"type": "ClosePanel", "uIAppears": ["@panel/UIAppear"], "onOpenEvt": [], "onStartCloseEvt": [], "onCloseEvt": []}]},
  {"name": "Prop", "id": "prop", "components": [{"type": "SpriteRenderer"},
    {"type": "ObjectAppear", "appearDelay": 0.2, "duration": 0.3, "randomDelay": true, "fading": true, "playOnAwake": false,
     "sr": "@prop/SpriteRenderer", "anims": [{"appearType": "scale", "startValue": [0, 0, 1]}], "scaleTarget": [2, 2, 1],
     "onStartEvt": [{"target": "@prop/ObjectAppear", "method": "_appear"}], "onFinishEvt": []},
    {"type": "LoopAnim", "delay": 0.9, "originSize": [2, 2, 1], "toRatio": 1.2, "startDuration": 0.1, "endDuration": 0.2,
     "startEase": 0, "endEase": 3, "startAC": [[0, 0], [1, 1]], "endAC": [], "loopX": false, "loopY": true, "toSize": [1, 1, 2]},
    {"type": "JellyEffect", "springConstant": 300, "damping": 10, "initDirX": -1, "originScale": [1, 2, 1]},
    {"type": "RotateUI", "speed": 90}, {"type": "ScrollTex", "scrollX": 0.1, "scrollY": 0},
    {"type": "AutoDestroy", "duration": 2, "disable": true, "fading": true, "sr": "@prop/SpriteRenderer"},
    {"type": "HideUI", "cgs": [], "objs": ["@panel"]}]}
]})";

// Nothing is animated here: no tween manager is installed and no frame runs, so the fields are
// read just as the content set them.
TEST(AnimationsContentTest, EveryComponentReadsItsFieldsUnderItsContentName) {
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime);
    ContentDocument document = content.BuildStaged(ContentJson::Parse(kScreen, "screen.json"), "screen.json");
    SceneObject& screen = *document.root;
    SceneObject& panel = *screen.FindChild("Panel");
    SceneObject& prop = *screen.FindChild("Prop");

    auto& adapting = *screen.GetComponent<AdaptingEventSystemDragThreshold>();
    // "@screen/EventSystem" names an object by id and then a component on it; a bare "@panel"
    // gives the object itself.
    EXPECT_EQ(adapting.eventSystem.get(), screen.GetComponent<EventSystem>());
    EXPECT_EQ(adapting.referenceDPI, 160);
    EXPECT_FALSE(adapting.runOnAwake);
    EXPECT_TRUE(screen.GetComponent<CacEdit>());

    auto& ui = *panel.GetComponent<UIAppear>();
    EXPECT_FLOAT_EQ(ui.closeDuration, 0.3f);
    ASSERT_EQ(ui.anims.size(), 2u);
    EXPECT_EQ(ui.anims[0].appearType, EAppearType::move);
    // Eases and rotate modes are numbers in the content, so the enum values are part of the
    // format: 27 is OutBack, 6 is OutQuad, and rotate mode 1 is FastBeyond360.
    EXPECT_EQ(ui.anims[0].ease, Ease::OutBack);
    EXPECT_EQ(ui.anims[0].closeEase, Ease::OutQuad);
    EXPECT_EQ(ui.anims[0].rotateMode, RotateMode::FastBeyond360);
    EXPECT_EQ(ui.anims[0].startValue, (Vec3{0, -200, 1}));  // a 2D value keeps the default z
    EXPECT_EQ(ui.anims[1].appearType, EAppearType::rotate);
    EXPECT_EQ(ui.anims[1].appearAC.keys().size(), 2u);
    EXPECT_EQ(ui.onFinishEvt.calls().size(), 3u);
    EXPECT_EQ(panel.GetComponent<ClosePanel>()->uIAppears.at(0).get(), &ui);

    auto& appear = *prop.GetComponent<ObjectAppear>();
    EXPECT_EQ(appear.sr.get(), prop.GetComponent<SpriteRenderer>());
    EXPECT_FALSE(appear.playOnAwake);
    EXPECT_EQ(appear.scaleTarget, (Vec3{2, 2, 1}));
    EXPECT_EQ(appear.onStartEvt.calls().size(), 1u);
    auto& loop = *prop.GetComponent<LoopAnim>();
    // Code 0 reads as Unset, not as a real ease.
    EXPECT_EQ(loop.startEase, Ease::Unset);
    EXPECT_EQ(loop.endEase, Ease::OutSine);
    EXPECT_FALSE(loop.loopX);
    EXPECT_FLOAT_EQ(prop.GetComponent<JellyEffect>()->initDirX, -1);
    EXPECT_FLOAT_EQ(prop.GetComponent<RotateUI>()->speed, 90);
    EXPECT_FLOAT_EQ(prop.GetComponent<ScrollTex>()->scrollY, 0);
    EXPECT_TRUE(prop.GetComponent<AutoDestroy>()->disable);
    EXPECT_EQ(prop.GetComponent<HideUI>()->objs.at(0).get(), &panel);
}

// A wrong word must be traceable in the content: the error carries the field it was found in and
// lists the accepted words.
TEST(AnimationsContentTest, AnUnknownAppearTypeNamesTheFieldAndTheChoices) {
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime);
    const char* bad = R"({"name": "Panel", "components": [{"type": "UIAppear", "anims": [{"appearType": "slide"}]}]})";
    try {
        content.BuildStaged(ContentJson::Parse(bad, "bad.json"), "bad.json");
        // FAIL leaves the test by returning, so the handler below cannot swallow it.
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_NE(e.field().find("anims"), std::string::npos) << e.field();
        EXPECT_NE(e.message().find("scale, move, rotate"), std::string::npos) << e.message();
    }
}

}  // namespace
