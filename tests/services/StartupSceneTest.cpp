// The start-up scene's content wires the service objects as the game expects: the facade reaches
// every service object, each manager its controllers, and both outcomes of the consent step start
// the loading screen.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "game/flow/Loading.h"
#include "game/flow/SaveLoadSystem.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Screen.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerSettings.h"
#include "services/BridgeController.h"
#include "services/CMP.h"

namespace servicetest {
namespace {

using namespace engine;

// Loads the real start-up scene for each test. The runtime is declared last and therefore
// destroyed first, while the log, settings and files that its objects may use still exist.
class StartupSceneTest : public testing::Test {
protected:
    StartupSceneTest() {
        // Settings, data folder and screen size are set before the scene is loaded, so that its
        // objects find them from their first moment. The frame at the end lets the load take
        // effect before a test looks at the scene.
        PlayerSettings::SetCurrent(&settings);
        SaveLoadSystem::SetDataFolder(&files);
        Screen::width = 1080;
        Screen::height = 1920;
        ContentSystem::Install(runtime);
        SceneManager::Current().LoadScene(0);
        runtime.Step();
    }
    ~StartupSceneTest() override {
        SaveLoadSystem::SetDataFolder(nullptr);
        PlayerSettings::SetCurrent(nullptr);
    }

    testsupport::TempDir dir;
    Files files{dir.path() / "data"};
    PlayerSettings settings{dir.path() / "settings.db"};
    LogCapture log;
    Runtime runtime;
};

TEST_F(StartupSceneTest, TheFacadeReachesEveryServiceObjectAndEachManagerItsControllers) {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_FALSE(bridge->ignoreAds);
    EXPECT_TRUE(bridge->preInterUI && bridge->firebaseManager && bridge->aFAdRevenue);
    // An ASSERT, as the next line dereferences the reference; the same holds for the controllers
    // below.
    ASSERT_TRUE(bridge->maxManager);
    const VEXA::MAXManager& max = *bridge->maxManager;
    EXPECT_FALSE(max.sdkKey.empty());
    ASSERT_TRUE(max.InterAdController() && max.RewardedAdsController() && max.BannerAdsController() && max.MRecController());
    for (const std::string& unit : {max.InterAdController()->adUnitId, max.RewardedAdsController()->adUnitId,
                                    max.BannerAdsController()->bannerAdUnitId, max.MRecController()->mrecAdUnitId}) {
        // The same form of 16 lowercase hexadecimal digits that the controllers' own units have,
        // here checked on the values the scene supplies.
        EXPECT_EQ(unit.size(), 16u) << unit;
        EXPECT_EQ(unit.find_first_not_of("0123456789abcdef"), std::string::npos) << unit;
    }
    ASSERT_TRUE(bridge->_GAManager);
    const VEXA::GAManager& ga = *bridge->_GAManager;
    ASSERT_TRUE(ga.aoaController && ga.interAdController && ga.collapsibleBanner);
    // rfind with position 0 can match only at the start of the text, so this is a prefix test.
    for (const std::string& unit : {ga.aoaController->currentAUId, ga.interAdController->adUnitId,
                                    ga.collapsibleBanner->adUnitId, ga.collapsibleBanner->idTest})
        EXPECT_EQ(unit.rfind("ca-app-pub-", 0), 0u) << unit;
    EXPECT_FALSE(bridge->preInterUI->sceneObject().activeSelf());
    // A duration of zero or less would skip the pause and ask for the advert at once, so the
    // content has to set a positive one.
    EXPECT_GT(bridge->preInterUI->duration, 0);
    ASSERT_NE(runtime.FindObjectOfType<Loading>(), nullptr);
    EXPECT_TRUE(runtime.FindObjectOfType<Loading>()->slider);
}

TEST_F(StartupSceneTest, BothOutcomesOfTheConsentStepStartTheLoadingScreen) {
    VEXA::CMP* cmp = runtime.FindObjectOfType<VEXA::CMP>();
    ASSERT_NE(cmp, nullptr);
    Loading* loading = runtime.FindObjectOfType<Loading>();
    for (const Event* event : {&cmp->consentCallback, &cmp->errorCallback}) {
        // Exactly one call is allowed. With none, the game would stay at the consent step after
        // that outcome; with two, loading would be started twice.
        ASSERT_EQ(event->calls().size(), 1u);
        // Compares addresses: the target must be the very Loading object found in this scene.
        EXPECT_EQ(event->calls()[0].target.get(), loading);
        EXPECT_EQ(event->calls()[0].method->name(), "_loadData");
    }
}

}  // namespace
}  // namespace servicetest
