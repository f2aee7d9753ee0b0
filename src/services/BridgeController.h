#pragma once
// Placeholder of the advert facade: it shows no advert, so an interstitial or rewarded request
// runs its continuation at once, and the banner and MREC requests show nothing. Through its
// fields the game reaches the service objects. The advert facade work replaces it.
#include <functional>

#include "foundation/Singleton.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Ref.h"
#include "services/AFAdRevenue.h"
#include "services/FirebaseManager.h"
#include "services/ads/GAManager.h"

namespace VEXA {

class BridgeController : public Singleton<BridgeController> {
public:
    engine::Ref<GAManager> _GAManager;              /// The second advert SDK's manager.
    engine::Ref<FirebaseManager> firebaseManager;   /// Remote configuration and analytics.
    engine::Ref<AFAdRevenue> aFAdRevenue;           /// Advert revenue to the attribution service.

    void ShowInterAds(std::function<void()> successCallback, bool preinter);  // runs the continuation at once
    void ShowRewardedAds(std::function<void()> successCallback);              // grants at once
    void ShowMRec();                                                          // no MREC is drawn yet
    void HideMRec(bool showbanner);                                           // no banner is drawn yet

    static void Reflect(engine::TypeBuilder<BridgeController>& t);
};

}  // namespace VEXA
