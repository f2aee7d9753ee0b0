/*
 * Gives advert tests a connected tree of services in which the test plays the part of both SDKs.
 * Construction makes the stores current, builds the objects and joins their references;
 * StartSdks() then takes both managers through initialisation. From there a test marks adverts
 * ready, calls the facade, raises SDK callbacks by hand and steps frames. Results are read from
 * the recorded SDK calls, the service events and the captured log.
 */
#pragma once
// A headless runtime with the start-up scene's service objects as content wires them (the facade,
// the mediation manager with its four controllers, the second SDK's manager with its three, the
// announcement screen, analytics and revenue), the scripted advert SDKs and the scripted analytics,
// attribution and revenue services. Fixed 1/60 s frames; the data folder and store of one test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/flow/SaveLoadSystem.h"
#include "platform/core/Dispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/sdk/ScriptedEvents.h"
#include "platform/sdk/ScriptedMediationAds.h"
#include "platform/sdk/ScriptedMobileAds.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerSettings.h"
#include "services/BridgeController.h"

namespace servicetest {

using namespace engine;

// Each format has an id of its own, because a recorded show call carries the id after its name and
// tests match the whole text.
constexpr const char* kInterUnit = "a1a1a1a1a1a1a1a1";
constexpr const char* kRewardUnit = "b2b2b2b2b2b2b2b2";
constexpr const char* kBannerUnit = "c3c3c3c3c3c3c3c3";
constexpr const char* kMRecUnit = "d4d4d4d4d4d4d4d4";
constexpr const char* kAppOpenUnit = "ca-app-pub-0000000000000001/0000000001";
constexpr const char* kBackfillUnit = "ca-app-pub-0000000000000001/0000000002";
constexpr const char* kCollapsibleUnit = "ca-app-pub-0000000000000001/0000000003";
constexpr const char* kTestBannerUnit = "ca-app-pub-0000000000000001/0000000004";

class AdControllersRig : public testing::Test {
protected:
    AdControllersRig() {
        PlayerSettings::SetCurrent(&settings);
        SaveLoadSystem::SetDataFolder(&files);
        Screen::width = 1080;
        Screen::height = 1920;
        // Open until the constructor returns, so all the references below are set before the scope
        // closes.
        Runtime::BuildScope scope(runtime);
        SceneObject& root = runtime.CreateObject("GameManager");
        manager = &root.AddComponent<GameManager>();
        SceneObject& services = runtime.CreateObject("Services", &root);
        bridge = &services.AddComponent<VEXA::BridgeController>();
        bridge->firebaseManager = &runtime.CreateObject("FirebaseManager", &services).AddComponent<VEXA::FirebaseManager>();
        bridge->aFAdRevenue = &runtime.CreateObject("AFAdRevenue", &services).AddComponent<AFAdRevenue>();

        SceneObject& pre = runtime.CreateObject("PreInterUI", &root);
        bridge->preInterUI = &pre.AddComponent<VEXA::PreInterUI>();
        // 1.5 seconds is 90 frames at 1/60, a number the announcement test counts.
        bridge->preInterUI->duration = 1.5f;
        // Starts hidden, so a test that finds it active knows a request opened it.
        pre.SetActive(false);

        SceneObject& maxObject = runtime.CreateObject("MAXManager", &services);
        max = &maxObject.AddComponent<VEXA::MAXManager>();
        max->sdkKey = "scripted-sdk-key";
        // These four controllers share the manager's object, so making that object inactive takes
        // them with it; an MREC test relies on this.
        max->interAdsController = &maxObject.AddComponent<VEXA::MAX_InterAds>();
        max->interAdsController->adUnitId = kInterUnit;
        max->rewardedAdsController = &maxObject.AddComponent<VEXA::MAX_RewardAds>();
        max->rewardedAdsController->adUnitId = kRewardUnit;
        max->bannerAdsController = &maxObject.AddComponent<VEXA::MAX_BannerAds>();
        max->bannerAdsController->bannerAdUnitId = kBannerUnit;
        max->mrecController = &maxObject.AddComponent<VEXA::MAX_MREC>();
        max->mrecController->mrecAdUnitId = kMRecUnit;
        bridge->maxManager = max;

        SceneObject& gaObject = runtime.CreateObject("GAManager", &services);
        ga = &gaObject.AddComponent<VEXA::GAManager>();
        // Unlike the first SDK's controllers, these sit on child objects of their manager.
        ga->aoaController = &runtime.CreateObject("GA_AOAController", &gaObject).AddComponent<VEXA::GA_AOAController>();
        ga->aoaController->currentAUId = kAppOpenUnit;
        ga->interAdController =
            &runtime.CreateObject("GA_InterAdController", &gaObject).AddComponent<VEXA::GA_InterAdController>();
        ga->interAdController->adUnitId = kBackfillUnit;
        ga->collapsibleBanner =
            &runtime.CreateObject("GA_CollapsibleBanner", &gaObject).AddComponent<VEXA::GA_CollapsibleBanner>();
        ga->collapsibleBanner->adUnitId = kCollapsibleUnit;
        ga->collapsibleBanner->idTest = kTestBannerUnit;
        bridge->_GAManager = ga;
    }
    ~AdControllersRig() override {
        // Queued calls may refer to objects of this test, so they are dropped before the runtime
        // is destroyed.
        Dispatcher::Clear();
        SaveLoadSystem::SetDataFolder(nullptr);
        PlayerSettings::SetCurrent(nullptr);
    }

    /// Both SDKs report themselves initialised, as they do after the loading screen starts them.
    void StartSdks() {
        // For each SDK, Init comes first and the answer, given here by the test, second.
        max->Init();
        maxSdk.FireInitialized();
        ga->Init();
        gmaSdk.CompleteInitialize();
        runtime.Step();  // the second SDK's completion runs at the next frame
    }

    /// The play controller of a bare play scene, for its no-adverts notice.
    GamePlay& PlayController() {
        // The constructor's scope has closed by now, so this one covers the wiring of noAdsUI.
        Runtime::BuildScope scope(runtime);
        GamePlay& play = runtime.CreateObject("GamePlay").AddComponent<GamePlay>();
        play.noAdsUI = &runtime.CreateObject("NoAds");
        play.noAdsUI->SetActive(false);
        return play;
    }

    void RunSeconds(double seconds) { runtime.RunFrames(static_cast<int64_t>(seconds * 60 + 0.5)); }

    /// Names of the analytics events sent so far.
    std::vector<std::string> AnalyticsEvents() const { return Names("analytics"); }
    std::vector<std::string> AttributionEvents() const { return Names("attribution"); }
    // Names come back in the order they were recorded, with repeats kept.
    std::vector<std::string> Names(const std::string& service) const {
        std::vector<std::string> names;
        for (const nlohmann::json& record : events.records)
            if (record["service"] == service) names.push_back(record["name"].get<std::string>());
        return names;
    }
    // Compares the whole recorded text, so the caller joins the call's name, a space and the unit
    // id. Each match adds 1.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : maxSdk.calls) n += c == call;
        return n;
    }

    // Members are destroyed from the bottom up, so the order matters: the runtime and its objects
    // go while the SDKs, events, log and stores still exist, and the folder goes last.
    testsupport::TempDir dir;
    Files files{dir.path() / "data"};
    PlayerSettings settings{dir.path() / "settings.db"};
    LogCapture log;
    ScriptedEvents events;
    ScriptedMediationAds maxSdk;
    ScriptedMobileAds gmaSdk;
    Runtime runtime;
    Ref<GameManager> manager;
    Ref<VEXA::BridgeController> bridge;
    Ref<VEXA::MAXManager> max;
    Ref<VEXA::GAManager> ga;
};

}  // namespace servicetest
