/*
 * Creates the banner and keeps its visibility in step with the MREC, which shares the same screen
 * position. Load events and outside callers both end in ShowBanner, where IsShowing filters out
 * repeats.
 */
#include "services/ads/MAX_BannerAds.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "services/BridgeController.h"
#include "services/ads/MAX_MREC.h"
#include "services/ads/MaxRevenue.h"

namespace VEXA {

namespace {

// False when the bridge, its manager or the MREC controller is absent, so a missing MREC does not
// block the banner.
bool MRecShowing() {
    BridgeController* bridge = BridgeController::instance();
    MAX_MREC* mrec = bridge && bridge->maxManager ? bridge->maxManager->MRecController() : nullptr;
    return mrec && mrec->IsShowing;
}

}  // namespace

void MAX_BannerAds::InitializeBannerAds() {
    engine::MediationAds* sdk = engine::MediationAds::Current();
    if (!enable || !sdk) return;
    sdk->CreateBanner(bannerAdUnitId, engine::AdPosition::BottomCenter);
    sdk->SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
    sdk->SetBannerBackgroundColor(bannerAdUnitId, engine::Color{0, 0, 0, 0});
    // The SDK's banner events carry a unit id, and the handlers ignore other units.
    subscriptions_.push_back(sdk->banner.loaded.Subscribe([this](const std::string& unit, const engine::MaxAdInfo&) {
        if (unit == bannerAdUnitId) loaded();
    }));
    subscriptions_.push_back(sdk->banner.revenuePaid.Subscribe([this](const std::string& unit, const engine::MaxAdInfo& adInfo) {
        if (unit == bannerAdUnitId) MaxRevenue::Report(unit, adInfo);
    }));
    engine::Log::Info("load banner ad");
}

void MAX_BannerAds::loaded() {
    if (!MRecShowing()) ShowBanner();
}

void MAX_BannerAds::ShowBanner() {
    if (!enable || BridgeController::AdsIgnored() || IsShowing || MRecShowing()) return;
    IsShowing = true;
    if (engine::MediationAds* sdk = engine::MediationAds::Current()) sdk->ShowBanner(bannerAdUnitId);
    engine::Log::Info("hide mrec show banner hihi");
}

// Hiding does not last by itself: IsShowing becomes false, so the next load event shows the banner
// again unless ShowBanner's other conditions stop it.
void MAX_BannerAds::HideBanner() {
    if (!IsShowing) return;
    IsShowing = false;
    if (engine::MediationAds* sdk = engine::MediationAds::Current()) sdk->HideBanner(bannerAdUnitId);
}

void MAX_BannerAds::Reflect(engine::TypeBuilder<MAX_BannerAds>& t) {
    t.Field("bannerAdUnitId", &MAX_BannerAds::bannerAdUnitId).Field("enable", &MAX_BannerAds::enable);
}


}  // namespace VEXA
