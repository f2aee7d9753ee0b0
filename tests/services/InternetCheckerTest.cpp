// The no-internet watcher: off unless the remote settings require a connection; the first check
// 5 s after start, and each check choosing the interval of the check after the next.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/sdk/Platform.h"
#include "platform/store/PlayerSettings.h"
#include "services/GameConfig.h"
#include "services/InternetChecker.h"

namespace servicetest {
namespace {

using namespace engine;

class InternetCheckerTest : public testing::Test {
protected:
    InternetCheckerTest() { PlayerSettings::SetCurrent(&settings); }
    ~InternetCheckerTest() override {
        Platform::SetForceOffline(false);
        PlayerSettings::SetCurrent(nullptr);
    }

    InternetChecker& CreateChecker() {
        Runtime::BuildScope scope(runtime);
        SceneObject& object = runtime.CreateObject("InternetChecker");
        InternetChecker& checker = object.AddComponent<InternetChecker>();
        checker.panel = &runtime.CreateObject("Panel");
        checker.panel->SetActive(false);
        return checker;
    }

    /// Steps to `seconds` of game clock; records when the notice changes.
    void RunTo(double seconds) {
        while (Time::time < seconds - 1e-6) {
            runtime.Step();
            const bool shown = checker->panel->activeSelf();
            if (shown != lastShown) changes.push_back({Time::time, shown});
            lastShown = shown;
        }
    }

    struct Change {
        double time;
        bool shown;
    };

    testsupport::TempDir dir;
    PlayerSettings settings{dir.path() / "settings.db"};
    Runtime runtime;
    Ref<InternetChecker> checker;
    bool lastShown = false;
    std::vector<Change> changes;
};

TEST_F(InternetCheckerTest, WithoutTheRequirementTheWatcherSwitchesItselfOff) {
    Platform::SetForceOffline(true);
    checker = &CreateChecker();
    RunTo(20);
    EXPECT_FALSE(checker->sceneObject().activeSelf());
    EXPECT_TRUE(changes.empty());
}

TEST_F(InternetCheckerTest, OfflineTheNoticeIsShownAt5SecondsAndReEvaluatedAt10AndThenEveryTwo) {
    VEXA::GameConfig::SetInternetRequire(true);
    Platform::SetForceOffline(true);
    checker = &CreateChecker();
    std::vector<double> shown;  // each time a check shows the notice, which the test then takes down
    while (Time::time < 17) {
        runtime.Step();
        if (checker->panel->activeSelf()) {
            shown.push_back(Time::time - 1.0 / 60);
            checker->panel->SetActive(false);
        }
    }
    const double expected[] = {5, 10, 12, 14, 16};
    ASSERT_EQ(shown.size(), std::size(expected));
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], expected[i], (i + 1.5) / 60) << i;
}

TEST_F(InternetCheckerTest, EachCheckChoosesTheIntervalOfTheCheckAfterTheNext) {
    VEXA::GameConfig::SetInternetRequire(true);
    Platform::SetForceOffline(true);
    checker = &CreateChecker();
    const double start = 1.0 / 60;  // the first frame runs the watcher's Start
    RunTo(10.5);                     // checks at 5 and 10 s: offline
    Platform::SetForceOffline(false);
    RunTo(14.5);                     // the interval chosen at 5 s: 2 s, so the check at 12 s finds the network
    Platform::SetForceOffline(true);
    RunTo(19.5);                     // chosen at 10 s: 2 s, so 14 s, still online; chosen at 12 s: 5 s, so 19 s
    Platform::SetForceOffline(false);
    RunTo(25);                       // chosen at 14 s, online: 5 s, so the check at 24 s
    // Each check comes on the first frame past its time, so every interval may run a frame long.
    constexpr double kFrame = 1.0 / 60;
    ASSERT_EQ(changes.size(), 4u);
    const double expected[] = {5, 12, 19, 24};
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_NEAR(changes[i].time - start, expected[i], 4 * kFrame) << i;
        EXPECT_EQ(changes[i].shown, i % 2 == 0) << i;
    }
}

}  // namespace
}  // namespace servicetest
