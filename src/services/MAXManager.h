#pragma once
// The mediation SDK's manager: it starts the SDK, owns the four format controllers on its own
// object and keeps the interstitial pacing clock, the game-clock time at which the last
// full-screen advert ended. An interstitial is shown only IntersDelay seconds after that.
#include <functional>
#include <string>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/sdk/SdkEvent.h"
#include "services/ads/MAX_BannerAds.h"
#include "services/ads/MAX_InterAds.h"
#include "services/ads/MAX_MREC.h"
#include "services/ads/MAX_RewardAds.h"

namespace VEXA {

class MAXManager : public engine::Behaviour {
public:
    // Set in content.
    std::string sdkKey;                                   /// The mediation SDK key.
    engine::Ref<MAX_InterAds> interAdsController;         /// Interstitial controller on this object.
    engine::Ref<MAX_RewardAds> rewardedAdsController;     /// Rewarded controller on this object.
    engine::Ref<MAX_BannerAds> bannerAdsController;       /// Banner controller on this object.
    engine::Ref<MAX_MREC> mrecController;                 /// MREC controller on this object.

    // Set by code.
    double adDisplayedTime = 0;                           // game clock, seconds, when the last full-screen advert ended

    MAX_InterAds* InterAdController() const { return interAdsController.get(); }         // or none
    MAX_RewardAds* RewardedAdsController() const { return rewardedAdsController.get(); }  // or none
    MAX_BannerAds* BannerAdsController() const { return bannerAdsController.get(); }      // or none
    MAX_MREC* MRecController() const { return mrecController.get(); }                     // or none

    void Init();                                                       // starts the SDK; controllers start once it is up
    void ShowInterAds(std::function<void()> interCallback, bool preinter);  // the pacing rule, continuation exactly once
    bool ShowRewardAds(std::function<void()> rewardedCallback);        // false when no rewarded advert is ready
    void ShowBannerAds();                                              // unless ignored or the MREC shows
    void HideBannerAds();                                              // hides the banner
    void ShowMRec();                                                   // unless ignored
    void HideMRec(bool showBanner);                                    // then the banner, if asked
    void JustShowedAnAd();                                             // the pacing clock := now

    static void Reflect(engine::TypeBuilder<MAXManager>& t);

private:
    void sdkInitialized();                                             // the controllers start, in format order

    engine::SdkSubscription initialized_;
};

}  // namespace VEXA
