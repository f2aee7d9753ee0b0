/*
 * Keeps one interstitial loaded and carries a show request through to the caller's continuation. A
 * finished load either stores the advert and attaches its handlers or schedules another attempt.
 * ShowInter shows the held advert, directly or after the announcement screen, and the advert's
 * closing or failure to open releases the continuation and starts the next load. No method here
 * makes the first LoadInterstitial call; until a caller does, ShowInter merely runs continuations.
 */
#include "services/ads/GA_InterAdController.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "services/AppsflyerManager.h"
#include "services/BridgeController.h"
#include "services/ads/InterstitialSteps.h"
#include "services/ads/RetryDelay.h"

namespace VEXA {

using engine::Log;

// The held advert is dropped before the SDK is checked, so without an SDK none stays held and no
// load starts.
void GA_InterAdController::LoadInterstitial() {
    destroyInterstitial();
    engine::MobileAds* sdk = engine::MobileAds::Current();
    if (!sdk) return;
    engine::Ref<GA_InterAdController> self = this;
    sdk->LoadInterstitialAd(adUnitId, engine::MobileAdRequest{},
                            [self](std::shared_ptr<engine::MobileFullscreenAd> ad, const engine::MobileAdsError* error) {
                                if (self) self->loadCompleted(std::move(ad), error);
                            });
}

void GA_InterAdController::loadCompleted(std::shared_ptr<engine::MobileFullscreenAd> ad, const engine::MobileAdsError* error) {
    // An advert that arrives together with an error is treated as a failure and not kept.
    if (!ad || error) {
        Log::Error("interstitial ad failed to load an ad with error : " + (error ? error->ToString() : std::string()));
        ++retryAttempt;
        engine::Ref<GA_InterAdController> self = this;
        engine::Invoke(*this, "LoadInterstitial", RetryDelay(retryAttempt), [self] {
            if (self) self->LoadInterstitial();
        });
        return;
    }
    Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo().ToString());
    interstitial = std::move(ad);
    // These handlers belong to this one advert, so they are collected in adEvents_ for
    // destroyInterstitial to drop along with it.
    adEvents_.push_back(interstitial->paid.Subscribe([](const engine::GmaAdValue& value) {
        Log::Info("Interstitial ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
        BridgeController* bridge = BridgeController::instance();
        if (bridge && bridge->aFAdRevenue) bridge->aFAdRevenue->LogAdRevenue(value, "GMA_InterAd");
    }));
    adEvents_.push_back(interstitial->impression.Subscribe([] { Log::Info("Interstitial ad recorded an impression."); }));
    adEvents_.push_back(interstitial->clicked.Subscribe([] { Log::Info("Interstitial ad was clicked."); }));
    adEvents_.push_back(interstitial->opened.Subscribe([this] { opened(); }));
    adEvents_.push_back(interstitial->closed.Subscribe([this] { closed(); }));
    adEvents_.push_back(interstitial->failedToOpen.Subscribe([this](const engine::MobileAdsError& e) { failedToOpen(e); }));
}

void GA_InterAdController::ShowInter(std::function<void()> callback, bool preinter) {
    // The advert on screen keeps its continuation and its close; the new request goes on at once.
    if (IsShowing) {
        Log::Info("backfill interstitial already on screen; the new request continues at once");
        if (callback) callback();
        return;
    }
    viewSuccessCallback = std::move(callback);
    if (!interstitial) {
        RunAndForget(viewSuccessCallback);
        return;
    }
    this->preinter = preinter;
    // Set before the announcement screen rather than when the advert opens, so a second request
    // made meanwhile takes the early return above and cannot overwrite the held continuation.
    IsShowing = true;
    BridgeController* bridge = BridgeController::instance();
    if (preinter && bridge && bridge->preInterUI) {
        engine::Ref<GA_InterAdController> self = this;
        bridge->preInterUI->Show([self] {
            if (self) self->show();
        });
        return;
    }
    show();
}

void GA_InterAdController::show() {
    if (interstitial) interstitial->Show();
}

void GA_InterAdController::opened() {
    Log::Info("Interstitial ad full screen content opened.");
    HidePreInter(preinter);
    AppsflyerManager::SendInterDisplayed();
    BridgeController* bridge = BridgeController::instance();
    if (bridge && bridge->firebaseManager) bridge->firebaseManager->LogEvent("ads_inter_show_backfill");
}

// IsShowing is cleared before the continuation runs; otherwise ShowInter would treat a request
// made from inside it as overlapping this advert.
void GA_InterAdController::closed() {
    Log::Info("Interstitial ad full screen content closed.");
    IsShowing = false;
    RunAndForget(viewSuccessCallback);
    BridgeController* bridge = BridgeController::instance();
    if (bridge && bridge->maxManager) bridge->maxManager->adDisplayedTime = engine::Time::time;
    LoadInterstitial();
}

// A successful opening hides the announcement in opened; on failure this is the step that takes it
// down. Unlike closed, it leaves adDisplayedTime as it was.
void GA_InterAdController::failedToOpen(const engine::MobileAdsError& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
    IsShowing = false;
    HidePreInter(preinter);
    RunAndForget(viewSuccessCallback);
    LoadInterstitial();
}

// The handlers go first so none is still held when Destroy runs, and the member is emptied before
// the call so it does not keep a destroyed advert.
void GA_InterAdController::destroyInterstitial() {
    if (!interstitial) return;
    adEvents_.clear();
    std::exchange(interstitial, nullptr)->Destroy();
}

void GA_InterAdController::Reflect(engine::TypeBuilder<GA_InterAdController>& t) {
    t.Field("adUnitId", &GA_InterAdController::adUnitId);
}


}  // namespace VEXA
