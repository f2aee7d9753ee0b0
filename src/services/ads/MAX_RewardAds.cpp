/*
 * Runs the rewarded advert on SDK events: the first load follows the subscriptions, and hiding or
 * a failed display starts the next. ShowReward stores the caller's continuation, and
 * rewardReceived is the one place that runs it. IsShowing guards that continuation against being
 * replaced while an advert is up. Closing and earning are separate events, so neither handler
 * stands in for the other.
 */
#include "services/ads/MAX_RewardAds.h"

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

using engine::MaxAdInfo;
using engine::MediationError;

// Does nothing without a bridge or analytics manager, so handlers can call it unconditionally.
void LogPlacement(const char* eventName, const MaxAdInfo& adInfo) {
    BridgeController* bridge = BridgeController::instance();
    if (bridge && bridge->firebaseManager) bridge->firebaseManager->LogEvent(eventName, "placement", adInfo.placement);
}

}  // namespace

// The handlers are in place before the first load is requested, so its outcome is not missed. A
// second call would add a second set and, for instance, report the same revenue twice.
void MAX_RewardAds::InitializeRewardedAds() {
    engine::MediationAds* sdk = engine::MediationAds::Current();
    if (!sdk) return;
    engine::MediationRewardedEvents& events = sdk->rewarded;
    auto mine = [this](const std::string& unit) { return unit == adUnitId; };
    subscriptions_.push_back(events.loaded.Subscribe([this, mine](const std::string& unit, const MaxAdInfo&) {
        if (mine(unit)) loaded();
    }));
    subscriptions_.push_back(events.loadFailed.Subscribe([this, mine](const std::string& unit, const MediationError&) {
        if (mine(unit)) loadFailed();
    }));
    subscriptions_.push_back(events.displayed.Subscribe([this, mine](const std::string& unit, const MaxAdInfo& adInfo) {
        if (mine(unit)) displayed(adInfo);
    }));
    subscriptions_.push_back(events.clicked.Subscribe([this, mine](const std::string& unit, const MaxAdInfo& adInfo) {
        if (mine(unit)) clicked(adInfo);
    }));
    subscriptions_.push_back(events.revenuePaid.Subscribe([this, mine](const std::string& unit, const MaxAdInfo& adInfo) {
        if (mine(unit)) MaxRevenue::Report(unit, adInfo);
    }));
    subscriptions_.push_back(events.hidden.Subscribe([this, mine](const std::string& unit, const MaxAdInfo&) {
        if (mine(unit)) hidden();
    }));
    subscriptions_.push_back(events.displayFailed.Subscribe(
        [this, mine](const std::string& unit, const MediationError&, const MaxAdInfo& adInfo) {
            if (mine(unit)) displayFailed(adInfo);
        }));
    subscriptions_.push_back(events.rewardReceived.Subscribe(
        [this, mine](const std::string& unit, const engine::MediationReward&, const MaxAdInfo& adInfo) {
            if (mine(unit)) rewardReceived(adInfo);
        }));
    engine::Log::Info("load rewarded ad");
    LoadRewardedAd();
}

void MAX_RewardAds::LoadRewardedAd() {
    if (engine::MediationAds* sdk = engine::MediationAds::Current()) sdk->LoadRewardedAd(adUnitId);
}

// False means that the SDK is absent or no advert is ready. True means that an advert is on screen
// or was just requested, which is not proof that this callback was accepted: during an earlier
// advert it is discarded.
bool MAX_RewardAds::ShowReward(std::function<void()> rewardedCallback) {
    // One on screen keeps its reward: a second request is refused and earns nothing.
    if (IsShowing) {
        engine::Log::Info("rewarded advert already on screen; the new request is refused");
        return true;
    }
    viewSuccessCallback = std::move(rewardedCallback);
    engine::MediationAds* sdk = engine::MediationAds::Current();
    if (!sdk || !sdk->IsRewardedAdReady(adUnitId)) return false;
    sdk->ShowRewardedAd(adUnitId);
    IsShowing = true;
    return true;
}

void MAX_RewardAds::loaded() {
    AppsflyerManager::SendRewardedReady();
    retryAttempt = 0;
}

// Each failure raises the count passed to RetryDelay, and loaded sets it back to 0, so only
// consecutive failures lengthen the wait.
void MAX_RewardAds::loadFailed() {
    ++retryAttempt;
    engine::Ref<MAX_RewardAds> self = this;
    engine::Invoke(*this, "LoadRewardedAd", RetryDelay(retryAttempt), [self] {
        if (self) self->LoadRewardedAd();
    });
}

void MAX_RewardAds::displayed(const MaxAdInfo& adInfo) {
    IsShowing = true;
    AppsflyerManager::SendRewardedDisplayed();
    LogPlacement("ads_reward_show", adInfo);
}

// The continuation is not run here, unlike for the interstitial: it grants a reward, and a failed
// display has earned none.
void MAX_RewardAds::displayFailed(const MaxAdInfo& adInfo) {
    IsShowing = false;
    LogPlacement("ads_reward_fail", adInfo);
    LoadRewardedAd();
}

void MAX_RewardAds::clicked(const MaxAdInfo& adInfo) {
    AppsflyerManager::SendClickRewarded();
    LogPlacement("ads_reward_click", adInfo);
}

// RunAndForget empties the continuation first, so a repeated reward event cannot grant it twice.
// IsShowing is left for hidden to clear, so a ShowReward call from inside the continuation is
// refused while the advert is still up. adDisplayedTime is stamped at the reward, not at the
// close.
void MAX_RewardAds::rewardReceived(const MaxAdInfo& adInfo) {
    RunAndForget(viewSuccessCallback);
    BridgeController* bridge = BridgeController::instance();
    if (bridge && bridge->maxManager) bridge->maxManager->adDisplayedTime = engine::Time::time;
    LogPlacement("ads_reward_complete", adInfo);
}

// Frees ShowReward for the next request and replaces the used advert; granting stays with
// rewardReceived, so closing early pays nothing.
void MAX_RewardAds::hidden() {
    IsShowing = false;
    LoadRewardedAd();
}

void MAX_RewardAds::Reflect(engine::TypeBuilder<MAX_RewardAds>& t) { t.Field("adUnitId", &MAX_RewardAds::adUnitId); }


}  // namespace VEXA
