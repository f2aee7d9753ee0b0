// The loading bar's phases at fixed 1/60 s frames, with both random pauses at the ends of their
// ranges, and the play scene's background load after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "TempDir.h"
#include "game/flow/Loading.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerSettings.h"
#include "platform/ui/Slider.h"
#include "services/BridgeController.h"

namespace servicetest {
namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

/// The seed in 0..1999 whose two loading pauses add up to the least (or the most).
uint32_t SeedWithPauses(bool shortest) {
    uint32_t best = 0;
    // Both starting values lie outside the possible sums, 0.8 to 1.4, so the first seed always
    // replaces them.
    float bestSum = shortest ? 10.0f : 0.0f;
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        Random::Seed(seed);
        // Drawn in its own statement because C++ leaves the order of a sum's operands open, and
        // the two ranges must be drawn in the order the loading screen draws them.
        const float first = Random::Range(0.3f, 0.5f);
        const float sum = first + Random::Range(0.5f, 0.9f);
        if (shortest ? sum < bestSum : sum > bestSum) {
            bestSum = sum;
            best = seed;
        }
    }
    return best;
}

class LoadingTest : public testing::Test {
protected:
    LoadingTest() {
        PlayerSettings::SetCurrent(&settings);
        std::filesystem::create_directories(dir.path() / "content" / "scenes");
        std::ofstream(dir.path() / "content" / "scenes" / "1.json") << R"({"name": "Play"})";
        ContentSystem::Install(runtime, dir.path() / "content");
        Runtime::BuildScope scope(runtime);
        SceneObject& services = runtime.CreateObject("Services");
        bridge = &services.AddComponent<VEXA::BridgeController>();
        // Keeps the bridge through the scene change, so the tests can still read IsLoading after
        // the loading screen is gone.
        DontDestroyOnLoad(services);
        SceneObject& screen = runtime.CreateObject("Loading");
        loading = &screen.AddComponent<Loading>();
        loading->slider = &runtime.CreateObject("Bar", &screen).AddComponent<Slider>();
    }
    ~LoadingTest() override { PlayerSettings::SetCurrent(nullptr); }

    /// Steps frames until `reached` holds or the loading screen is gone; seconds since the start.
    template <class F>
    double Until(F reached) {
        // Stops after 1200 frames, 20 s, so a phase that never ends fails the caller's timing
        // check instead of hanging. The reference tests false once the screen is destroyed, and it
        // is checked before the predicate, which may read through it.
        for (int frame = 0; frame < 1200 && loading && !reached(); ++frame) runtime.Step();
        return Time::time - start;
    }

    void Start() {
        // One frame runs first, so the start time is taken with the objects already live and the
        // phases are measured from the call to _loadData.
        runtime.Step();
        start = Time::time;
        loading->_loadData();
    }

    testsupport::TempDir dir;
    PlayerSettings settings{dir.path() / "settings.db"};
    Runtime runtime;
    Ref<VEXA::BridgeController> bridge;
    Ref<Loading> loading;
    double start = 0;
};

// The other phases take 4 + 0.12 + 2 = 6.12 s plus the two random pauses. Pauses near 0.8 s leave
// 8 - 6.92 = 1.08, and pauses near 1.4 s leave 8 - 7.52 = 0.48.
struct PauseCase {
    bool shortestPauses;
    double pauseAt85;  // seconds that complete the nominal 8
};

class LoadingPauseTest : public LoadingTest, public testing::WithParamInterface<PauseCase> {};

TEST_P(LoadingPauseTest, ThePhasesTakeTheirNominalTimesAndThePauseAt85CompletesEightSeconds) {
    // The search has used up its own draws, so the chosen seed is set again to make the loading
    // screen draw that same pair.
    Random::Seed(SeedWithPauses(GetParam().shortestPauses));
    Start();
    EXPECT_TRUE(bridge->IsLoading);
    const double at20 = Until([&] { return loading->loadPercent >= 20; });
    EXPECT_NEAR(at20, 4.0, 2 * kFrame);
    Until([&] { return loading->delay > 0; });  // drawn the frame after the bar passes 20
    const float firstPause = loading->delay;
    const double at80 = Until([&] { return loading->loadPercent >= 80; });
    // The pause comes first, then the bar covers 20 to 80 in 0.12 s.
    EXPECT_NEAR(at80 - at20, firstPause + 0.12, 2 * kFrame);
    // The delay is read only once the bar has moved past 80, when it holds the second pause and no
    // longer the first.
    Until([&] { return loading->loadPercent > 80; });
    const float secondPause = loading->delay;
    const double at85 = Until([&] { return loading->loadPercent >= 85; });
    EXPECT_NEAR(at85 - at80, secondPause + 2.0, 3 * kFrame);
    EXPECT_TRUE(bridge->IsLoading);

    const double loadingOver = Until([&] { return !bridge->IsLoading; });
    // By now the delay holds the computed pause at 85, which makes up for whatever the random
    // pauses took.
    EXPECT_NEAR(loading->delay, GetParam().pauseAt85, 0.01);
    EXPECT_NEAR(loadingOver - at85, GetParam().pauseAt85, 2 * kFrame);
    EXPECT_EQ(loading->loadPercent, 85);
    const double loadStarts = Until([&] { return loading->loadOperation != nullptr; });
    // The scene load begins half a second after the bridge's flag clears, with the bar still at
    // 85.
    EXPECT_NEAR(loadStarts - loadingOver, 0.5, 2 * kFrame);
    EXPECT_EQ(loading->loadPercent, 85);
}

INSTANTIATE_TEST_SUITE_P(ShortestAndLongest, LoadingPauseTest,
                         testing::Values(PauseCase{true, 1.08}, PauseCase{false, 0.48}));

TEST_F(LoadingTest, TheBarFollowsTheSceneLoadFrom85UntilThePlaySceneReplacesTheScreen) {
    Start();
    // With a maximum of 100 the slider's value reads directly as a percentage, so it can be
    // compared with 85.
    ASSERT_EQ(loading->slider->maxValue, 100);
    Until([&] { return loading->loadOperation != nullptr; });
    EXPECT_EQ(loading->slider->value, 85);
    std::vector<float> values;
    while (loading) {
        // Recorded before the step, because that step may destroy the screen and its slider with
        // it.
        values.push_back(loading->slider->value);
        runtime.Step();
    }
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), 85);
    // Index 1 is the scene the fixture wrote as 1.json.
    EXPECT_EQ(SceneManager::Current().GetActiveScene().buildIndex(), 1);
    ASSERT_TRUE(bridge);  // the service objects stay
    EXPECT_FALSE(bridge->IsLoading);
}

}  // namespace
}  // namespace servicetest
