/*
 * Runs the MREC and swaps it with the banner. Each load starts a short wait that ends in ShowMREC,
 * which hides the banner first; a failed load asks the bridge for the banner. The game's Show and
 * HideMREC set held, which decides whether a finished load may show the MREC by itself.
 */
#include "services/ads/MAX_MREC.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "services/ads/MAX_BannerAds.h"
#include "services/ads/MaxRevenue.h"

namespace VEXA {

void MAX_MREC::InitializeMRecAds() {
    engine::MediationAds* sdk = engine::MediationAds::Current();
    if (!enable || !sdk) return;
    engine::Log::Info("init MREC");
    sdk->CreateMRec(mrecAdUnitId, engine::AdPosition::BottomCenter);
    sdk->SetMRecExtraParameter(mrecAdUnitId, "ad_refresh_seconds", "10");
    engine::MediationAdViewEvents& events = sdk->mrec;
    auto mine = [this](const std::string& unit) { return unit == mrecAdUnitId; };
    subscriptions_.push_back(events.loaded.Subscribe([this, mine](const std::string& unit, const engine::MaxAdInfo&) {
        if (mine(unit)) onLoaded();
    }));
    subscriptions_.push_back(events.loadFailed.Subscribe([this, mine](const std::string& unit, const engine::MediationError& error) {
        if (mine(unit)) loadFailed(error);
    }));
    subscriptions_.push_back(events.revenuePaid.Subscribe([mine](const std::string& unit, const engine::MaxAdInfo& adInfo) {
        if (mine(unit)) MaxRevenue::Report(unit, adInfo);
    }));
    // Clicks, expansions and collapses change nothing here.
    sceneObject().SetActive(true);
}

void MAX_MREC::onLoaded() {
    loaded = true;
    engine::Log::Info("mrec loadeddddddddddddddddddddddd");
    if (isActiveAndEnabled()) StartRoutine(showSoon());
}

// held is read after the wait, so a hide during it counts: with a load at 10 s and HideMREC at
// 10.4 s, the check at about 11 s shows nothing.
engine::Routine MAX_MREC::showSoon() {
    co_await engine::WaitSeconds{kShowDelay};
    // A load that lands after the game hid the MREC (a level opened before it loaded) would
    // otherwise cover the level.
    if (!held) ShowMREC();
}

void MAX_MREC::loadFailed(const engine::MediationError& error) {
    engine::Log::Info("mrec load failedddddddddddddddddddd " + error.message);
    if (BridgeController* bridge = BridgeController::instance()) bridge->ShowBannerAds(true);
}

void MAX_MREC::ShowMREC() {
    if (!enable || !sceneObject().activeInHierarchy() || BridgeController::AdsIgnored() || IsShowing || !loaded) return;
    engine::Log::Info("mrec shownnnnnnnnnnnnnnnnnnnnn");
    // Set before the banner is hidden, so a banner load arriving from here on sees the MREC as
    // showing and stays away.
    IsShowing = true;
    BridgeController* bridge = BridgeController::instance();
    if (bridge && bridge->maxManager && bridge->maxManager->BannerAdsController())
        bridge->maxManager->BannerAdsController()->HideBanner();
    if (engine::MediationAds* sdk = engine::MediationAds::Current()) {
        sdk->ShowMRec(mrecAdUnitId);
        sdk->StartMRecAutoRefresh(mrecAdUnitId);
    }
}

// Clearing held matters even when nothing has loaded yet: ShowMREC then returns, but the next load
// may show the MREC.
void MAX_MREC::Show() {
    held = false;
    ShowMREC();
}

// held is set before the early return, because a hide that comes before the MREC is on screen must
// still stop a pending showSoon.
void MAX_MREC::HideMREC() {
    held = true;
    if (!IsShowing) return;
    IsShowing = false;
    if (engine::MediationAds* sdk = engine::MediationAds::Current()) {
        sdk->StopMRecAutoRefresh(mrecAdUnitId);
        sdk->HideMRec(mrecAdUnitId);
    }
}

void MAX_MREC::Reflect(engine::TypeBuilder<MAX_MREC>& t) {
    t.Field("mrecAdUnitId", &MAX_MREC::mrecAdUnitId).Field("enable", &MAX_MREC::enable);
}


}  // namespace VEXA
