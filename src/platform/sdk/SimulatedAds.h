#pragma once
// The desktop game's advert SDKs and consent module, installed while this lives: the mediation
// SDK, the second SDK with its app-state notifier, and the consent module, over one simulated
// network. The runtime module SimulatedAdsModule advances them once a frame; AdOverlay draws
// them; WatchWindow feeds window focus into the app-state notifier.
#include <cstdint>

#include "platform/sdk/AdSimulationSettings.h"
#include "platform/sdk/AdViewBoard.h"
#include "platform/sdk/AppStateTracker.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/FullscreenAdPlayer.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/sdk/SimulatedMediationAds.h"
#include "platform/sdk/SimulatedMobileAds.h"
#include "platform/sdk/SimulatedUserConsent.h"

namespace engine {

class SimulatedAds {
public:
    /// Headless, full-screen adverts close themselves after their countdown and the consent
    /// dialog accepts by itself, since nobody can press their buttons.
    SimulatedAds(const AdSimulationSettings& settings, uint32_t seed, bool headless);
    ~SimulatedAds();  // uninstalls them; stops watching the window
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    void Advance(double seconds);            // main thread, once a frame: countdowns, then due answers
    void OnWindowEvent(uint8_t sdlWindowEvent);  // main thread: a background or foreground change reaches the notifier
    void WatchWindow();                      // takes the window's events from SDL from now on

    SimulatedAdNetwork& network() { return network_; }
    FullscreenAdPlayer& player() { return player_; }
    AdViewBoard& board() { return board_; }
    ConsentDialog& consentDialog() { return dialog_; }
    SimulatedMediationAds& mediation() { return mediation_; }
    SimulatedMobileAds& mobile() { return mobile_; }
    SimulatedUserConsent& consent() { return consent_; }

private:
    SimulatedAdNetwork network_;
    FullscreenAdPlayer player_;
    AdViewBoard board_;
    ConsentDialog dialog_;
    SimulatedMediationAds mediation_;
    SimulatedMobileAds mobile_;
    SimulatedUserConsent consent_;
    AppStateTracker appState_;
    bool watching_ = false;
};

}  // namespace engine
