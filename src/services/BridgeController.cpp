/*
 * Stands between the game and the advert managers, deciding whether an advert may show and what
 * happens when it can't. Showing an interstitial, banner or MRec first asks CanShowAd, which reads
 * the stored remove-ads key each time; rewarded and backfill adverts don't ask. An interstitial
 * skipped here still runs the caller's callback, so the caller can go on.
 */
#include "services/BridgeController.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerSettings.h"

namespace VEXA {

// Only the key's presence counts, not its value: a stored 0 would block adverts as well.
bool BridgeController::CanShowAd() { return !engine::PlayerSettings::Current().Has(removeAdsKey); }

void BridgeController::SetCanShowAd(bool value) {
    if (value)
        engine::PlayerSettings::Current().Delete(removeAdsKey);
    else
        engine::PlayerSettings::Current().SetInt(removeAdsKey, 1);
}

bool BridgeController::AdsIgnored() {
    // With no instance the answer is false, so adverts are not ignored.
    BridgeController* bridge = instance();
    return bridge && bridge->ignoreAds;
}

void BridgeController::ShowInterAds(std::function<void()> successCallback, bool preinter) {
    if (!CanShowAd()) {
        if (successCallback) successCallback();
        return;
    }
    engine::Log::Info("show inter");
    if (!maxManager) {
        engine::Log::Warning("BridgeController: no maxManager set; the interstitial is skipped");
        if (successCallback) successCallback();
        return;
    }
    maxManager->ShowInterAds(std::move(successCallback), preinter);
}

void BridgeController::ShowBackfillInterAds(std::function<void()> callback) {
    if (!_GAManager) {
        engine::Log::Warning("BridgeController: no _GAManager set; no backfill interstitial");
        if (callback) callback();
        return;
    }
    _GAManager->ShowInterAds(std::move(callback));
}

void BridgeController::ShowRewardedAds(std::function<void()> successCallback) {
    engine::Log::Info("show reward");
    // Without a manager, ignoreAds grants the reward at once. Otherwise the callback is not run
    // here and OnNoRewardedAd is raised, as it also is when ShowRewardAds returns false.
    if (!maxManager && ignoreAds) {
        if (successCallback) successCallback();
        return;
    }
    if (!maxManager)
        engine::Log::Warning("BridgeController: no maxManager set; no rewarded advert");
    else if (maxManager->ShowRewardAds(std::move(successCallback)))
        return;
    OnNoRewardedAd.Invoke();
}

void BridgeController::ShowBannerAds(bool value) {
    if (!maxManager) return;
    // Hiding skips the CanShowAd test, so a banner already up can still be taken down after
    // adverts are removed.
    if (!value)
        maxManager->HideBannerAds();
    else if (CanShowAd())
        maxManager->ShowBannerAds();
}

void BridgeController::ShowMRec() {
    if (!CanShowAd()) return;
    // Set before the manager test, so the wish is recorded even with no manager.
    canShowMRec = true;
    if (maxManager) maxManager->ShowMRec();
}

void BridgeController::HideMRec(bool showbanner) {
    if (maxManager) maxManager->HideMRec(showbanner);
    canShowMRec = false;
}

// Takes effect at the next call that asks CanShowAd; nothing already on screen is hidden here.
void BridgeController::RemoveAds() { SetCanShowAd(false); }

void BridgeController::Reflect(engine::TypeBuilder<BridgeController>& t) {
    t.Field("ignoreAds", &BridgeController::ignoreAds)
        .Field("preInterUI", &BridgeController::preInterUI)
        .Field("maxManager", &BridgeController::maxManager)
        .Field("_GAManager", &BridgeController::_GAManager)
        .Field("firebaseManager", &BridgeController::firebaseManager)
        .Field("aFAdRevenue", &BridgeController::aFAdRevenue)
        .Method("ShowBannerAds", &BridgeController::ShowBannerAds)
        .Method("ShowMRec", &BridgeController::ShowMRec)
        .Method("HideMRec", &BridgeController::HideMRec)
        .Method("RemoveAds", &BridgeController::RemoveAds);
}


}  // namespace VEXA
