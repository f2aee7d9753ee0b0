/*
 * Drives the mediation interstitial through SDK events: InitializeInterstitialAds subscribes the
 * handlers and starts the first load, and each dismissal or failed display starts another.
 * ShowInter parks the caller's continuation in viewSuccessCallback until hidden or displayFailed
 * releases it. When no advert is ready, the continuation goes to the bridge's backfill instead.
 * IsShowing and preinter together mark a request in progress.
 */
#include "services/ads/MAX_InterAds.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "services/AppsflyerManager.h"
#include "services/BridgeController.h"
#include "services/ads/InterstitialSteps.h"
#include "services/ads/MaxRevenue.h"
#include "services/ads/RetryDelay.h"

namespace VEXA {

namespace {

using engine::Log;
using engine::MaxAdInfo;
using engine::MediationError;

// Null when there is no bridge or it has no manager, so callers test the result before logging.
FirebaseManager* Analytics() {
    BridgeController* bridge = BridgeController::instance();
    return bridge ? bridge->firebaseManager.get() : nullptr;
}

std::string ErrorText(const MediationError& error) {
    return std::string(engine::MediationErrorCodeName(error.code)) + " - " + error.message;
}

}  // namespace

// Subscribing comes before the first load so that its result finds the handlers in place. Call
// this once: each further call appends another full set of handlers, and every event would then be
// handled twice or more.
void MAX_InterAds::InitializeInterstitialAds() {
    engine::MediationAds* sdk = engine::MediationAds::Current();
    if (!sdk) return;
    engine::MediationFullscreenEvents& events = sdk->interstitial;
    // Each handler answers only for this controller's ad unit.
    auto mine = [this](const std::string& unit) { return unit == adUnitId; };
    subscriptions_.push_back(events.loaded.Subscribe([this, mine](const std::string& unit, const MaxAdInfo&) {
        if (mine(unit)) loaded();
    }));
    subscriptions_.push_back(events.loadFailed.Subscribe([this, mine](const std::string& unit, const MediationError& error) {
        if (mine(unit)) loadFailed(error);
    }));
    subscriptions_.push_back(events.displayed.Subscribe([this, mine](const std::string& unit, const MaxAdInfo&) {
        if (mine(unit)) displayed();
    }));
    subscriptions_.push_back(events.clicked.Subscribe([this, mine](const std::string& unit, const MaxAdInfo&) {
        if (mine(unit)) clicked();
    }));
    subscriptions_.push_back(events.hidden.Subscribe([this, mine](const std::string& unit, const MaxAdInfo&) {
        if (mine(unit)) hidden();
    }));
    subscriptions_.push_back(events.displayFailed.Subscribe(
        [this, mine](const std::string& unit, const MediationError& error, const MaxAdInfo&) {
            if (mine(unit)) displayFailed(error);
        }));
    subscriptions_.push_back(events.revenuePaid.Subscribe([this, mine](const std::string& unit, const MaxAdInfo& adInfo) {
        if (mine(unit)) MaxRevenue::Report(unit, adInfo);
    }));
    Log::Info("load inter ad");
    LoadInterstitial();
}

void MAX_InterAds::LoadInterstitial() {
    if (engine::MediationAds* sdk = engine::MediationAds::Current()) sdk->LoadInterstitial(adUnitId);
}

void MAX_InterAds::ShowInter(std::function<void()> interCallback, bool preinter) {
    // One announced or on screen keeps its continuation; the new request goes on at once.
    if (IsShowing || this->preinter) {
        Log::Info("interstitial already on screen; the new request continues at once");
        if (interCallback) interCallback();
        return;
    }
    // Copied rather than moved, because the backfill path below still needs interCallback when no
    // advert is ready.
    viewSuccessCallback = interCallback;
    engine::MediationAds* sdk = engine::MediationAds::Current();
    if (sdk && sdk->IsInterstitialReady(adUnitId)) {
        // Set even when the bridge has no announcement screen; displayed or displayFailed clears
        // it through HidePreInter either way.
        this->preinter = preinter;
        BridgeController* bridge = BridgeController::instance();
        if (preinter && bridge && bridge->preInterUI) {
            engine::Ref<MAX_InterAds> self = this;
            bridge->preInterUI->Show([self] {
                if (self) self->show();
            });
            return;
        }
        show();
        return;
    }
    // Cleared first: the backfill may run the continuation at once, and it may ask for another advert.
    viewSuccessCallback = nullptr;
    // Without a bridge there is no backfill to ask, so the continuation runs at once and the
    // caller is not left waiting.
    if (BridgeController* bridge = BridgeController::instance())
        bridge->ShowBackfillInterAds(std::move(interCallback));
    else if (interCallback)
        interCallback();
}

// The flag is raised before the SDK call, so an event arriving during that call finds it set and
// can clear it without being overwritten afterwards.
void MAX_InterAds::show() {
    IsShowing = true;
    if (engine::MediationAds* sdk = engine::MediationAds::Current()) sdk->ShowInterstitial(adUnitId);
}

// Resetting the count restarts the backoff: after three failures it is 3, a load makes it 0, and
// the next failure asks for RetryDelay(1) instead of RetryDelay(4).
void MAX_InterAds::loaded() {
    AppsflyerManager::SendInterReady();
    if (FirebaseManager* firebase = Analytics()) firebase->LogEvent("ads_inter_load");
    Log::Info("interstitial loaded: " + adUnitId);
    retryAttempt = 0;
}

void MAX_InterAds::loadFailed(const MediationError& error) {
    Log::Warning("interstitial failed to load: " + ErrorText(error));
    if (FirebaseManager* firebase = Analytics()) firebase->LogEvent("ads_inter_fail", "errormsg", error.message);
    ++retryAttempt;
    engine::Ref<MAX_InterAds> self = this;
    engine::Invoke(*this, "LoadInterstitial", RetryDelay(retryAttempt), [self] {
        if (self) self->LoadInterstitial();
    });
}

// The announcement stays up until the SDK reports the advert on screen. Clearing preinter here
// hands the overlap check in ShowInter over to IsShowing alone.
void MAX_InterAds::displayed() {
    HidePreInter(preinter);
    IsShowing = true;
    Log::Info("interstitial displayed");
    AppsflyerManager::SendInterDisplayed();
    if (FirebaseManager* firebase = Analytics()) firebase->LogEvent("ads_inter_show");
}

// Both flags are cleared before the continuation runs, since ShowInter turns away a request while
// either is set. This also removes the announcement, which displayed would otherwise have hidden.
void MAX_InterAds::displayFailed(const MediationError& error) {
    IsShowing = false;
    HidePreInter(preinter);
    Log::Warning("interstitial failed to display: " + ErrorText(error));
    RunAndForget(viewSuccessCallback);
    LoadInterstitial();
}

void MAX_InterAds::clicked() {
    AppsflyerManager::SendClickInter();
    if (FirebaseManager* firebase = Analytics()) firebase->LogEvent("ads_inter_click");
}

// The continuation runs with IsShowing already false, so it may request another advert.
// adDisplayedTime is stamped at dismissal, not at display, so time spent watching the advert is
// not counted from it.
void MAX_InterAds::hidden() {
    IsShowing = false;
    Log::Info("Interstitial dismissed");
    RunAndForget(viewSuccessCallback);
    BridgeController* bridge = BridgeController::instance();
    if (bridge && bridge->maxManager) bridge->maxManager->adDisplayedTime = engine::Time::time;
    LoadInterstitial();
}

void MAX_InterAds::Reflect(engine::TypeBuilder<MAX_InterAds>& t) { t.Field("adUnitId", &MAX_InterAds::adUnitId); }


}  // namespace VEXA
