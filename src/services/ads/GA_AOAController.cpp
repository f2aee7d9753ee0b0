/*
 * Runs the app-open advert as a cycle of load, hold, show and replace. Inited subscribes to app
 * state changes and starts the first load; loadCompleted either stores the advert or starts the
 * timed retry. A return to the foreground or the start-up call leads to show(), and closing or
 * failing to present destroys the advert and requests the next. The flags isLoading and
 * isShowingAd, with the wait handle, keep these paths from overlapping.
 */
#include "services/ads/GA_AOAController.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"
#include "services/PlayerProgress.h"
#include "services/ads/MAX_InterAds.h"
#include "services/ads/MAX_RewardAds.h"

namespace VEXA {

namespace {

using engine::Log;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The mediation SDK's full-screen adverts and the backfill interstitial.
bool OtherFullscreenAdShowing() {
    // The managers are reached through the bridge, so without one no other advert counts as
    // showing.
    BridgeController* bridge = BridgeController::instance();
    if (!bridge) return false;
    if (MAXManager* max = bridge->maxManager.get()) {
        if (max->RewardedAdsController() && max->RewardedAdsController()->IsShowing) return true;
        if (max->InterAdController() && max->InterAdController()->IsShowing) return true;
    }
    return bridge->_GAManager && bridge->_GAManager->IsInterAdShowing();
}

}  // namespace

bool GA_AOAController::enabledForProgress() {
    // With a setting of 5, progress index 4 is refused and 5 accepted. A negative setting turns
    // the format off, and with no live PlayerProgress the answer is no.
    const int fromLevel = GameConfig::LevelEnableAOA();
    if (fromLevel < 0) return false;
    const PlayerProgress* progress = engine::FindObjectOfType<PlayerProgress>();
    return progress && progress->ProgressLevelIndex() >= fromLevel;
}

void GA_AOAController::Inited() {
    // Only the off switch is tested here. The player's progress is checked when showing, so an
    // advert is loaded even for a player still below the level.
    if (GameConfig::LevelEnableAOA() < 0) return;
    engine::MobileAds* sdk = engine::MobileAds::Current();
    if (!sdk) return;
    sdk->SetiOSAppPauseOnBackground(true);
    appState_ = sdk->appStateChanged.Subscribe([this](engine::AppState state) { OnAppStateChanged(state); });
    RequestAndLoadAppOpenAd();
}

void GA_AOAController::RequestAndLoadAppOpenAd() {
    engine::MobileAds* sdk = engine::MobileAds::Current();
    if (!sdk) return;
    isLoading = true;
    Log::Info("Requesting App Open ad.");
    // The load may finish after this controller has gone; the reference lets the callback find
    // that out.
    engine::Ref<GA_AOAController> self = this;
    sdk->LoadAppOpenAd(currentAUId, engine::MobileAdRequest{},
                       [self](std::shared_ptr<engine::MobileFullscreenAd> ad, const engine::MobileAdsError* error) {
                           if (self) self->loadCompleted(std::move(ad), error);
                       });
}

void GA_AOAController::loadCompleted(std::shared_ptr<engine::MobileFullscreenAd> ad, const engine::MobileAdsError* error) {
    if (error) {
        Log::Info("App open ad failed to load with error: " + error->message);
        reload();
        return;
    }
    if (!ad) {
        Log::Info("App open ad failed to load.");
        reload();
        return;
    }
    Log::Info("App Open ad loaded. Please background the app and return.");
    appOpenAd = std::move(ad);
    isLoading = false;
}

void GA_AOAController::reload() {
    isLoading = false;
    // The handle is kept so that ShowAppOpenAd can cut the wait short and load at once.
    wait = StartRoutine(reloadAfterWait());
}

engine::Routine GA_AOAController::reloadAfterWait() {
    co_await engine::WaitRealtime{kReloadSeconds};
    // Cleared before the request: if that request failed within the call, reload() would store a
    // new handle here, and clearing afterwards would lose it.
    wait = {};
    RequestAndLoadAppOpenAd();
}

void GA_AOAController::OnAppStateChanged(engine::AppState state) {
    Log::Info(std::string("App State is ") + engine::AppStateName(state));
    if (state != engine::AppState::Foreground) return;
    BridgeController* bridge = BridgeController::instance();
    // A return during loading is skipped, not postponed; the advert stays held for a later one.
    if (bridge && bridge->IsLoading) return;
    ShowAppOpenAd();
}

void GA_AOAController::ShowAppOpenAd() {
    if (!enabledForProgress()) return;
    Log::Info(std::string("ShowAOA: isShowingAd ") + TrueFalse(isShowingAd) + " IsAppOpenAdAvailable " +
              TrueFalse(IsAppOpenAdAvailable()));
    if (isLoading) {
        Log::Info("app open ad still loading");
        return;
    }
    if (!appOpenAd) {
        // This request takes the place of the pending retry. Left running, the wait would end in a
        // second load beside this one.
        if (wait) {
            StopRoutine(wait);
            wait = {};
        }
        RequestAndLoadAppOpenAd();
        return;
    }
    // When another full-screen advert is up, the held one is kept for the next return to the
    // foreground.
    if (!isShowingAd && !OtherFullscreenAdShowing()) show();
}

void GA_AOAController::ShowFirstAOA() {
    if (!enabledForProgress() || firstOpen) return;
    // Set before the loading check, so a call that finds the advert still loading uses up the
    // attempt. A call refused for progress does not.
    firstOpen = true;
    if (isLoading) return;
    if (appOpenAd && !isShowingAd) show();
}

void GA_AOAController::show() {
    // Handlers of an earlier showing go first, and the new ones are attached before Show so that
    // no event of this showing is missed.
    adEvents_.clear();
    adEvents_.push_back(appOpenAd->opened.Subscribe([this] { opened(); }));
    adEvents_.push_back(appOpenAd->closed.Subscribe([this] { closed(); }));
    adEvents_.push_back(appOpenAd->failedToOpen.Subscribe([this](const engine::MobileAdsError& error) { failedToPresent(error); }));
    adEvents_.push_back(appOpenAd->paid.Subscribe([this](const engine::GmaAdValue& value) { paid(value); }));
    // Showing from here on: a second show before the advert opens would fail and lose its close.
    isShowingAd = true;
    appOpenAd->Show();
}

void GA_AOAController::opened() {
    Log::Info("Displayed app open ad");
    isShowingAd = true;
}

void GA_AOAController::closed() {
    Log::Info("Closed app open ad");
    // An advert is shown once, then destroyed. Until the replacement arrives isLoading is set, so
    // ShowAppOpenAd returns early.
    DestroyAppOpenAd();
    isShowingAd = false;
    RequestAndLoadAppOpenAd();
}

void GA_AOAController::failedToPresent(const engine::MobileAdsError& error) {
    Log::Info("Failed to present the ad (reason: " + error.message + ")");
    // Left set, this flag would block every later show. Unlike a failed load, a failed
    // presentation requests the next advert without the timed wait.
    isShowingAd = false;
    DestroyAppOpenAd();
    RequestAndLoadAppOpenAd();
}

void GA_AOAController::paid(const engine::GmaAdValue& value) {
    Log::Info("Received paid event. (currency: " + value.currencyCode + ", value: " + std::to_string(value.value));
    BridgeController* bridge = BridgeController::instance();
    // Revenue is passed on only when both the bridge and its revenue reporter exist; otherwise the
    // log line is the only trace.
    if (bridge && bridge->aFAdRevenue) bridge->aFAdRevenue->LogAdRevenue(value, "GMA_AppOpenAd");
}

void GA_AOAController::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    adEvents_.clear();
    // The member is emptied before Destroy runs, so code reached from that call already finds no
    // advert held.
    std::exchange(appOpenAd, nullptr)->Destroy();
}

void GA_AOAController::Reflect(engine::TypeBuilder<GA_AOAController>& t) {
    t.Field("currentAUId", &GA_AOAController::currentAUId);
}


}  // namespace VEXA
