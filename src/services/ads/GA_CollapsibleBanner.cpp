/*
 * Requests a collapsible banner at the bottom of the screen, building a new view for each request.
 * LoadAndShow passes through mayRequest, replaces the old view, attaches the handlers and loads;
 * loaded() and loadFailed() then end the request, the latter scheduling a retry. The isLoading
 * flag allows one request at a time, and collapseShowTime, set when the full-screen content opens,
 * spaces requests apart.
 */
#include "services/ads/GA_CollapsibleBanner.h"

#include <random>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"
#include "services/ads/GAManager.h"

namespace VEXA {

using engine::Log;

namespace {

// The key under which the retry is scheduled and cancelled; both calls must use the same name.
constexpr const char* kLoadAndShow = "LoadAndShow";

}  // namespace

bool GA_CollapsibleBanner::mayRequest() const {
    // A negative delay turns the format off. With a delay of 30 and content last opened at game
    // time 100, a request at 129 is refused and one at 130 may pass.
    const int delay = GameConfig::CollapseCallDelay();
    return delay >= 0 && isActiveAndEnabled() && BridgeController::CanShowAd() && gaManager && gaManager->inited &&
           engine::Time::time >= collapseShowTime + delay && !isLoading;
}

void GA_CollapsibleBanner::LoadAndShow() {
    engine::MobileAds* sdk = engine::MobileAds::Current();
    if (!sdk || !mayRequest()) return;
    // This request replaces any pending retry. It comes after the check, so a refused call leaves
    // the retry in place.
    engine::CancelInvoke(*this, kLoadAndShow);
    isLoading = true;
    if (bannerView) {
        Log::Info("Destroying banner view.");
        // The old view's handlers are dropped before it is destroyed, and the list then holds only
        // those of the new view.
        bannerEvents_.clear();
        std::exchange(bannerView, nullptr)->Destroy();
    }
    bannerView = sdk->CreateBannerView(enableSandbox ? idTest : adUnitId, engine::BannerSize::Banner,
                                       engine::AdPosition::BottomCenter);
    engine::MobileAdRequest request;
    request.extras.emplace_back("collapsible", "bottom");
    // Under the newer rule each request carries a fresh id; the old rule sends none.
    if (!GameConfig::OldRuleCollapsible()) request.extras.emplace_back("collapsible_request_id", newRequestId());

    engine::MobileBannerView& view = *bannerView;
    bannerEvents_.push_back(view.loaded.Subscribe([this] { loaded(); }));
    bannerEvents_.push_back(view.loadFailed.Subscribe([this](const engine::MobileAdsError& error) { loadFailed(error); }));
    bannerEvents_.push_back(view.paid.Subscribe([](const engine::GmaAdValue& value) {
        Log::Info("Banner view paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
    }));
    bannerEvents_.push_back(view.impression.Subscribe([] { Log::Info("Banner view recorded an impression."); }));
    bannerEvents_.push_back(view.clicked.Subscribe([] { Log::Info("Banner view was clicked."); }));
    bannerEvents_.push_back(view.fullScreenOpened.Subscribe([this] {
        Log::Info("Banner view full screen content opened.");
        // Spacing counts from the moment the expanded content opens, not from the request or the
        // load.
        collapseShowTime = engine::Time::time;
    }));
    bannerEvents_.push_back(view.fullScreenClosed.Subscribe([] { Log::Info("Banner view full screen content closed."); }));
    view.LoadAd(request);
    Log::Info("request collapsible");
}

void GA_CollapsibleBanner::Hide() {
    isShowing = false;
    if (isLoading) return;
    Log::Warning("banner collapsed");
    // The view is hidden but kept; the next accepted LoadAndShow destroys and replaces it.
    if (bannerView) bannerView->Hide();
}

void GA_CollapsibleBanner::loaded() {
    Log::Info("Banner view loaded an ad with response:" + bannerView->ResponseInfo().ToString());
    isLoading = false;
    isShowing = true;
    // A retry left from an earlier failure would replace the banner that has just loaded.
    engine::CancelInvoke(*this, kLoadAndShow);
}

void GA_CollapsibleBanner::loadFailed(const engine::MobileAdsError& error) {
    Log::Error("Banner view failed to load an ad with error : " + error.ToString());
    // Must be cleared, or mayRequest would refuse the retry scheduled next.
    isLoading = false;
    scheduleLoadAndShow(kRetrySeconds);
}

void GA_CollapsibleBanner::scheduleLoadAndShow(float seconds) {
    engine::Ref<GA_CollapsibleBanner> self = this;
    engine::Invoke(*this, kLoadAndShow, seconds, [self] {
        // The retry meets the same checks as any other call, so it does nothing if, say, the
        // component is disabled by then.
        if (self) self->LoadAndShow();
    });
}

std::string GA_CollapsibleBanner::newRequestId() {
    // Its own generator: request ids must not take numbers from the game's seeded one.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // Hyphens before digits 8, 12, 16 and 20 split the 32 digits into groups of 8, 4, 4, 4 and
        // 12, giving 36 characters.
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        int value = nibble(generator);
        if (i == 12) value = 4;                    // version 4: random
        // Keeps the two low bits and sets the top one: a drawn 13 becomes 8 | 1 = 9, and the digit
        // is always 8, 9, a or b.
        if (i == 16) value = 8 | (value & 3);      // the RFC 4122 variant
        id += kHex[value];
    }
    return id;
}

void GA_CollapsibleBanner::Reflect(engine::TypeBuilder<GA_CollapsibleBanner>& t) {
    t.Field("enableSandbox", &GA_CollapsibleBanner::enableSandbox)
        .Field("idTest", &GA_CollapsibleBanner::idTest)
        .Field("adUnitId", &GA_CollapsibleBanner::adUnitId)
        .Method("LoadAndShow", &GA_CollapsibleBanner::LoadAndShow)
        .Method("Hide", &GA_CollapsibleBanner::Hide);
}


}  // namespace VEXA
