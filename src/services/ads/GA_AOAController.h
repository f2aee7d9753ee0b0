#pragma once
// The app-open advert: once the second SDK is up (unless LevelEnableAOA is negative) it keeps one
// advert loaded, shows it when the player returns to the app and once at start-up, from the
// progress index LevelEnableAOA on, and never over another full-screen advert or the loading
// screen. A failed load is retried after 30 s of real time; a closed advert is replaced at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/sdk/MobileAds.h"

namespace VEXA {

class GA_AOAController : public engine::Behaviour {
public:
    static constexpr float kReloadSeconds = 30;  // real seconds from a failed load to the next request

    std::string currentAUId = "ca-app-pub-6172830495162738/4810293756";  /// The app-open ad unit.

    std::shared_ptr<engine::MobileFullscreenAd> appOpenAd;  // the loaded advert, or none
    bool firstOpen = false;                      // the start-up advert has been attempted
    bool isLoading = false;                      // a load request is outstanding
    bool isShowingAd = false;                    // an app-open advert is on screen
    engine::RoutineHandle wait;                  // the running reload wait, or none

    bool IsAppOpenAdAvailable() const { return appOpenAd != nullptr; }  // an advert is held
    void Inited();                               // from the manager once the SDK is up
    void ShowFirstAOA();                         // the start-up advert, at most one attempt per run
    void OnAppStateChanged(engine::AppState state);  // a return to the foreground may show the advert
    void ShowAppOpenAd();                        // shows the held advert when the rules allow, or loads one
    void RequestAndLoadAppOpenAd();              // a new load of currentAUId
    void DestroyAppOpenAd();                     // destroys and forgets the held advert

    static void Reflect(engine::TypeBuilder<GA_AOAController>& t);

private:
    static bool enabledForProgress();                // LevelEnableAOA reached by the player's progress
    void loadCompleted(std::shared_ptr<engine::MobileFullscreenAd> ad, const engine::MobileAdsError* error);
    void reload();
    engine::Routine reloadAfterWait();
    void show();                                 // attaches the handlers, then shows
    void opened();
    void closed();
    void failedToPresent(const engine::MobileAdsError& error);
    void paid(const engine::GmaAdValue& value);

    engine::SdkSubscription appState_;
    std::vector<engine::SdkSubscription> adEvents_;  // the shown advert's handlers
};

}  // namespace VEXA
