#pragma once
// The second advert SDK's manager: it starts the SDK and, once the SDK reports itself ready
// (moved to the next frame on the main thread), starts its three controllers: the app-open
// advert, the backfill interstitial and the collapsible banner.
#include <functional>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "services/ads/GA_AOAController.h"
#include "services/ads/GA_CollapsibleBanner.h"
#include "services/ads/GA_InterAdController.h"

namespace VEXA {

class GAManager : public engine::Behaviour {
public:
    engine::Ref<GA_AOAController> aoaController;          /// The app-open advert controller.
    engine::Ref<GA_InterAdController> interAdController;  /// The backfill interstitial controller.
    engine::Ref<GA_CollapsibleBanner> collapsibleBanner;  /// The collapsible banner controller.

    bool inited = false;                                  // the SDK's initialisation has completed

    void Init();                                          // asks the SDK to initialise
    void ShowInterAds(std::function<void()> successCallback);  // the backfill interstitial; continuation once
    void ShowBanner();                                    // the collapsible banner, when its rules allow
    void HideBanner();                                    // hides the collapsible banner
    bool IsInterAdShowing() const;                        // the backfill interstitial is showing

    static void Reflect(engine::TypeBuilder<GAManager>& t);

private:
    void initializationComplete();                        // on the main thread, the frame after the SDK answered
};

}  // namespace VEXA
