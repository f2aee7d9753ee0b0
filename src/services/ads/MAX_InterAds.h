#pragma once
// The mediation SDK's interstitial: loads its ad unit once the SDK is up, retries failed loads
// after 2, 4, ... 64 s of game clock, shows on request (after the announcement screen when
// asked) and runs the caller's continuation once, when the advert is dismissed or fails to
// display. With none ready the request and its continuation go to the backfill interstitial.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/sdk/MediationAds.h"

namespace VEXA {

class MAX_InterAds : public engine::Behaviour {
public:
    std::string adUnitId = "3f9a0c51d27e84b6";  /// The interstitial ad unit, 16 hexadecimal digits.

    int32_t retryAttempt = 0;                   // consecutive load failures
    bool preinter = false;                      // the advert being shown went through the announcement screen
    std::function<void()> viewSuccessCallback;  // the caller's continuation until the advert ends
    bool IsShowing = false;                     // asked to show, not yet dismissed or failed

    void InitializeInterstitialAds();           // subscribes the seven handlers, logs "load inter ad", first load
    void LoadInterstitial();                    // asks the SDK for the ad unit
    void ShowInter(std::function<void()> interCallback, bool preinter);  // shows, or hands over to the backfill

    static void Reflect(engine::TypeBuilder<MAX_InterAds>& t);

private:
    void show();                                // IsShowing, and the SDK shows the advert
    void loaded();
    void loadFailed(const engine::MediationError& error);
    void displayed();
    void clicked();
    void hidden();
    void displayFailed(const engine::MediationError& error);

    std::vector<engine::SdkSubscription> subscriptions_;
};

}  // namespace VEXA
