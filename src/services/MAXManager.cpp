/*
 * Starts the mediation SDK and routes advert requests to one controller per format, each of which
 * may be unset. The controllers are prepared only from the SDK's initialized event, which Init
 * subscribes to. The ignore switch is tested here, but the adverts-bought-off switch is not.
 * Interstitials are also spaced by adDisplayedTime, which JustShowedAnAd sets.
 */
#include "services/MAXManager.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/MediationAds.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"

namespace VEXA {

void MAXManager::Init() {
    engine::MediationAds* sdk = engine::MediationAds::Current();
    if (!sdk) {
        engine::Log::Warning("no mediation advert SDK; no interstitial, rewarded, banner or MREC advert this run");
        return;
    }
    engine::Ref<MAXManager> self = this;
    // Subscribed before Initialize, so the event is not missed however early it comes.
    initialized_ = sdk->initialized.Subscribe([self](const engine::MediationConfiguration&) {
        if (self) self->sdkInitialized();
    });
    sdk->SetSdkKey(sdkKey);
    sdk->SetVerboseLogging(false);
    sdk->SetCreativeDebuggerEnabled(false);
    sdk->Initialize();
}

void MAXManager::sdkInitialized() {
    engine::Log::Info("MAX da khoi tao");
    if (interAdsController) interAdsController->InitializeInterstitialAds();
    if (rewardedAdsController) rewardedAdsController->InitializeRewardedAds();
    if (bannerAdsController) bannerAdsController->InitializeBannerAds();
    if (mrecController) mrecController->InitializeMRecAds();
}

void MAXManager::ShowInterAds(std::function<void()> interCallback, bool preinter) {
    // A request inside the delay skips the advert but still runs the continuation, so the game
    // goes on. With a delay of 20 and the last advert at 100, a request at 115 is skipped (15 <
    // 20) and one at 120 passes.
    if (BridgeController::AdsIgnored() || engine::Time::time - adDisplayedTime < GameConfig::IntersDelay()) {
        if (interCallback) interCallback();
        return;
    }
    if (interAdsController) {
        interAdsController->ShowInter(std::move(interCallback), preinter);
        return;
    }
    if (BridgeController* bridge = BridgeController::instance())
        bridge->ShowBackfillInterAds(std::move(interCallback));
    else if (interCallback)
        interCallback();
}

bool MAXManager::ShowRewardAds(std::function<void()> rewardedCallback) {
    // Ignored adverts grant the reward at once and return true. Without a controller the result is
    // false and the callback is not run.
    if (BridgeController::AdsIgnored()) {
        if (rewardedCallback) rewardedCallback();
        return true;
    }
    return rewardedAdsController && rewardedAdsController->ShowReward(std::move(rewardedCallback));
}

void MAXManager::ShowBannerAds() {
    if (BridgeController::AdsIgnored() || (mrecController && mrecController->IsShowing)) return;
    if (bannerAdsController) bannerAdsController->ShowBanner();
}

void MAXManager::HideBannerAds() {
    if (bannerAdsController) bannerAdsController->HideBanner();
}

void MAXManager::ShowMRec() {
    if (!BridgeController::AdsIgnored() && mrecController) mrecController->Show();
}

void MAXManager::HideMRec(bool showBanner) {
    // The MREC goes first, because ShowBannerAds returns early while IsShowing is set.
    if (mrecController) mrecController->HideMREC();
    if (showBanner) ShowBannerAds();
}

// Stamps the same game clock that ShowInterAds reads; being registered in Reflect, it lets content
// restart the delay as well.
void MAXManager::JustShowedAnAd() { adDisplayedTime = engine::Time::time; }

void MAXManager::Reflect(engine::TypeBuilder<MAXManager>& t) {
    t.Field("sdkKey", &MAXManager::sdkKey)
        .Field("interAdsController", &MAXManager::interAdsController)
        .Field("rewardedAdsController", &MAXManager::rewardedAdsController)
        .Field("bannerAdsController", &MAXManager::bannerAdsController)
        .Field("mrecController", &MAXManager::mrecController)
        .Method("JustShowedAnAd", &MAXManager::JustShowedAnAd);
}


}  // namespace VEXA
