// The announcement screen: the game paused for its duration in real time, then the advert is
// asked for and the screen goes one real second later, or earlier when the controller hides it.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "services/PreInterUI.h"

namespace servicetest {
namespace {

using namespace engine;

class PreInterUITest : public testing::Test {
protected:
    PreInterUITest() {
        Runtime::BuildScope scope(runtime);
        SceneObject& object = runtime.CreateObject("PreInterUI");
        screen = &object.AddComponent<VEXA::PreInterUI>();
        object.SetActive(false);
    }

    /// Frames until `done`, at most `limit`.
    template <class F>
    int FramesUntil(F done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            runtime.Step();
            ++frames;
        }
        return frames;
    }

    Runtime runtime;
    Ref<VEXA::PreInterUI> screen;
    int requests = 0;
};

TEST_F(PreInterUITest, TheGamePausesForTheDurationInRealTimeThenTheAdvertIsAskedForOnce) {
    runtime.Step();
    screen->duration = 1.5f;
    const double gameClock = Time::time;
    screen->Show([this] { ++requests; });
    EXPECT_TRUE(screen->sceneObject().activeSelf());
    EXPECT_EQ(Time::timeScale, 0);
    const int paused = FramesUntil([this] { return requests > 0; });
    EXPECT_NEAR(paused, 90, 1);  // 1.5 s of 1/60 s frames
    EXPECT_EQ(Time::time, gameClock);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(screen->sceneObject().activeSelf());
    const int lingers = FramesUntil([this] { return !screen->sceneObject().activeSelf(); });
    EXPECT_NEAR(lingers, 60, 1);
    runtime.RunFrames(120);
    EXPECT_EQ(requests, 1);
}

TEST_F(PreInterUITest, HidingTheScreenEarlyEndsTheSequence) {
    screen->duration = 1.5f;
    screen->Show([this] { ++requests; });
    runtime.RunFrames(95);
    ASSERT_EQ(requests, 1);
    screen->Disable();  // the advert reports itself displayed
    EXPECT_FALSE(screen->sceneObject().activeSelf());
    screen->sceneObject().SetActive(true);  // shown again by hand: no sequence is left to hide it
    runtime.RunFrames(120);
    EXPECT_TRUE(screen->sceneObject().activeSelf());
    EXPECT_EQ(requests, 1);
}

TEST_F(PreInterUITest, ADurationOfZeroOrLessAsksForTheAdvertAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        requests = 0;
        screen->duration = duration;
        screen->Show([this] { ++requests; });
        EXPECT_EQ(requests, 1) << duration;
        EXPECT_EQ(Time::timeScale, 1) << duration;
        screen->Disable();
    }
}

TEST_F(PreInterUITest, HidingTheScreenDuringThePauseResumesTheGameAndAsksForTheAdvertOnce) {
    screen->duration = 1.5f;
    screen->Show([this] { ++requests; });
    runtime.RunFrames(30);
    ASSERT_EQ(Time::timeScale, 0);
    screen->sceneObject().SetActive(false);  // whatever hides it, the game must not stay paused
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(requests, 1);  // the interstitial's continuation is not lost
    runtime.RunFrames(200);
    EXPECT_EQ(requests, 1);
}

TEST_F(PreInterUITest, ASecondAnnouncementDuringThePauseAsksForTheFirstAtOnceAndEachOnce) {
    screen->duration = 1.5f;
    int first = 0;
    screen->Show([&first] { ++first; });
    runtime.RunFrames(30);
    screen->Show([this] { ++requests; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(Time::timeScale, 0);
    runtime.RunFrames(200);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(requests, 1);
}

TEST_F(PreInterUITest, ASecondAnnouncementWhileTheFirstLingersRunsWhole) {
    screen->duration = 1.5f;
    screen->Show([this] { ++requests; });
    runtime.RunFrames(95);
    ASSERT_EQ(requests, 1);
    screen->Show([this] { ++requests; });
    EXPECT_EQ(Time::timeScale, 0);
    const int paused = FramesUntil([this] { return requests > 1; });
    EXPECT_NEAR(paused, 90, 1);
    EXPECT_EQ(Time::timeScale, 1);
    const int lingers = FramesUntil([this] { return !screen->sceneObject().activeSelf(); });
    EXPECT_NEAR(lingers, 60, 1);
    EXPECT_EQ(requests, 2);
}

}  // namespace
}  // namespace servicetest
