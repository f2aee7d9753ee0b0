#include "FlowRig.h"

namespace flowtest {
namespace {

class ChangeSceneEffectTest : public FlowRig {
protected:
    ~ChangeSceneEffectTest() override { Time::timeScale = 1; }

    /// Frames from Play to the continuation, and from the continuation to the cover hidden.
    std::pair<int, int> FadeFrames(float in, float out) {
        ChangeSceneEffect& fade = *StartUp().changeSceneEffect;
        SceneObject& cover = fade.image->sceneObject();
        const int64_t start = Time::frameCount;
        int64_t covered = -1;
        fade.Play(in, out, [&] {
            covered = Time::frameCount;
            EXPECT_FLOAT_EQ(fade.image->color.a, 1);
        });
        EXPECT_TRUE(cover.activeSelf());
        for (int i = 0; i < 600 && cover.activeSelf(); ++i) runtime.Step();
        EXPECT_FALSE(cover.activeSelf());
        EXPECT_FLOAT_EQ(fade.image->color.a, 0);
        return {static_cast<int>(covered - start), static_cast<int>(Time::frameCount - covered)};
    }
};

TEST_F(ChangeSceneEffectTest, CoversAfterTheFadeInRunsTheContinuationThenClears) {
    runtime.Step();  // Play comes from a running frame, as in the game
    auto [toCover, toClear] = FadeFrames(0.7f, 0.8f);
    // 42 steps of 1/42 reach full cover; the continuation runs on the next frame; 48 steps clear.
    EXPECT_GE(toCover, 42);
    EXPECT_LE(toCover, 43);
    EXPECT_GE(toClear, 48);
    EXPECT_LE(toClear, 49);
}

TEST_F(ChangeSceneEffectTest, RunsOnRealTimeSoAPausedGameStillFades) {
    runtime.Step();
    Time::timeScale = 0;
    auto [toCover, toClear] = FadeFrames(0.7f, 0.7f);
    EXPECT_LE(toCover, 43);
    EXPECT_LE(toClear, 43);
}

TEST_F(ChangeSceneEffectTest, KeepsTheCoverColourAndDrivesOnlyAlpha) {
    runtime.Step();
    ChangeSceneEffect& fade = *StartUp().changeSceneEffect;
    fade.image->color = Color{0.1f, 0.2f, 0.3f, 1};
    bool ran = false;
    fade.Play(0.1f, 0.1f, [&] { ran = true; });
    EXPECT_FLOAT_EQ(fade.image->color.a, 1.0f / 6);  // the first step is taken in the calling frame
    Frames(30);
    EXPECT_TRUE(ran);
    EXPECT_FLOAT_EQ(fade.image->color.r, 0.1f);
    EXPECT_FLOAT_EQ(fade.image->color.b, 0.3f);
}

TEST_F(ChangeSceneEffectTest, OverlappingFadesEachCompleteOnceAndLeaveNoCover) {
    runtime.Step();
    ChangeSceneEffect& fade = *StartUp().changeSceneEffect;
    SceneObject& cover = fade.image->sceneObject();
    // The second starts while the first fades in, while it covers, and while it fades out.
    for (int gap : {10, 43, 70}) {
        SCOPED_TRACE(gap);
        int first = 0, second = 0;
        fade.Play(0.7f, 0.7f, [&] { ++first; });
        Frames(gap);
        fade.Play(0.7f, 0.7f, [&] {
            ++second;
            EXPECT_FLOAT_EQ(fade.image->color.a, 1);
        });
        EXPECT_TRUE(fade.image->raycastTarget);
        for (int i = 0; i < 600 && cover.activeSelf(); ++i) runtime.Step();
        EXPECT_FALSE(cover.activeSelf());
        EXPECT_FLOAT_EQ(fade.image->color.a, 0);
        EXPECT_FALSE(fade.image->raycastTarget);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
    }
}

}  // namespace
}  // namespace flowtest
