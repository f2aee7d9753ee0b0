#pragma once
// The advert facade: every advert request of the game comes here. It applies the two global
// switches (adverts removed for good, adverts ignored by content), hands interstitials to the
// pacing rule of the mediation manager, falls back to the second SDK's interstitial when the
// mediation SDK has none ready, and shows the no-adverts notice when no rewarded advert is
// ready. Through its fields the game reaches the service objects.
#include <functional>

#include "foundation/Gen.h"
#include "foundation/Singleton.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Ref.h"
#include "services/AFAdRevenue.h"
#include "services/FirebaseManager.h"
#include "services/MAXManager.h"
#include "services/PreInterUI.h"
#include "services/ads/GAManager.h"

namespace VEXA {

class BridgeController : public Singleton<BridgeController> {
public:
    static constexpr const char* removeAdsKey = "removeads";  // stored once adverts are bought off

    // Set in content.
    bool ignoreAds = false;                         /// No advert of any kind; continuations run at once.
    engine::Ref<PreInterUI> preInterUI;             /// The announcement screen before an interstitial.
    engine::Ref<MAXManager> maxManager;             /// The mediation SDK's manager.
    engine::Ref<GAManager> _GAManager;              /// The second advert SDK's manager.
    engine::Ref<FirebaseManager> firebaseManager;   /// Remote configuration and analytics.
    engine::Ref<AFAdRevenue> aFAdRevenue;           /// Advert revenue to the attribution service.

    // Set by code.
    bool IsLoading = false;                         // the loading screen runs: no app-open advert on return
    bool canShowMRec = false;                       // the last MREC request; nothing decides on it
    Gen OnNoRewardedAd;                             // a rewarded request found no advert ready: the play scene shows its notice

    static bool CanShowAd();                        // true unless "removeads" is stored
    static void SetCanShowAd(bool value);           // false stores 1 under "removeads", true deletes it
    static bool AdsIgnored();                       // the facade exists and ignores adverts

    void ShowInterAds(std::function<void()> successCallback, bool preinter);  // continuation exactly once
    void ShowBackfillInterAds(std::function<void()> callback);   // the second SDK's interstitial, continuation once
    void ShowRewardedAds(std::function<void()> successCallback); // continuation on reward; notice when none is ready
    void ShowBannerAds(bool value);                 // false hides the banner; true shows it if adverts are allowed
    void ShowMRec();                                // the MREC, if adverts are allowed
    void HideMRec(bool showbanner);                 // hides the MREC, then the banner comes back if asked
    void RemoveAds();                               // CanShowAd false for good

    static void Reflect(engine::TypeBuilder<BridgeController>& t);
};

}  // namespace VEXA
