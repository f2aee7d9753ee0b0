#pragma once
// The mediation SDK's rewarded advert: loads its ad unit once the SDK is up, retries failed
// loads after 2, 4, ... 64 s of game clock, and runs the caller's continuation when the reward
// is granted (not when the advert closes): an advert closed before its reward drops it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/sdk/MediationAds.h"

namespace VEXA {

class MAX_RewardAds : public engine::Behaviour {
public:
    std::string adUnitId = "b81e4d07a6c3925f";  /// The rewarded ad unit, 16 hexadecimal digits.

    int32_t retryAttempt = 0;                   // consecutive load failures
    std::function<void()> viewSuccessCallback;  // the reward continuation; a later request replaces it
    bool IsShowing = false;                     // asked to show, not yet hidden or failed

    void InitializeRewardedAds();               // subscribes the eight handlers, logs "load rewarded ad", first load
    void LoadRewardedAd();                      // asks the SDK for the ad unit
    bool ShowReward(std::function<void()> rewardedCallback);  // true when one was ready and is shown

    static void Reflect(engine::TypeBuilder<MAX_RewardAds>& t);

private:
    void loaded();
    void loadFailed();
    void displayed(const engine::MaxAdInfo& adInfo);
    void displayFailed(const engine::MaxAdInfo& adInfo);
    void clicked(const engine::MaxAdInfo& adInfo);
    void rewardReceived(const engine::MaxAdInfo& adInfo);
    void hidden();

    std::vector<engine::SdkSubscription> subscriptions_;
};

}  // namespace VEXA
