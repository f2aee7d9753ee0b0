#pragma once
// The second SDK's interstitial, the backfill for when the mediation SDK has none ready: it keeps
// one advert loaded (retrying failed loads after 2, 4, ... 64 s of game clock, the delay never
// reset within a run) and runs the caller's continuation once: when the advert closes or fails to
// open, or at once when none is loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/sdk/MobileAds.h"

namespace VEXA {

class GA_InterAdController : public engine::Behaviour {
public:
    std::string adUnitId = "ca-app-pub-6172830495162738/9035127468";  /// The interstitial ad unit.

    std::shared_ptr<engine::MobileFullscreenAd> interstitial;  // the loaded advert, or none
    int32_t retryAttempt = 0;                    // load failures this run
    bool preinter = false;                       // the advert being shown went through the announcement screen
    std::function<void()> viewSuccessCallback;   // the caller's continuation until the advert ends
    bool IsShowing = false;                      // from the show request until closed or failed

    void LoadInterstitial();                     // replaces any held advert with a new load
    void ShowInter(std::function<void()> callback, bool preinter);  // shows the held advert, else runs callback now

    static void Reflect(engine::TypeBuilder<GA_InterAdController>& t);

private:
    void loadCompleted(std::shared_ptr<engine::MobileFullscreenAd> ad, const engine::MobileAdsError* error);
    void show();
    void opened();
    void closed();
    void failedToOpen(const engine::MobileAdsError& error);
    void destroyInterstitial();

    std::vector<engine::SdkSubscription> adEvents_;  // the held advert's handlers
};

}  // namespace VEXA
