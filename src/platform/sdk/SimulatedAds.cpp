/*
 * Builds two advert SDKs and a consent module over one shared network and makes them the current
 * ones for the game. Each frame Advance moves the full-screen player and then the network, whose
 * answers carry the SDKs' events. Window events take a separate path, from the SDL watch through
 * the app-state tracker to the second SDK.
 */
#include "platform/sdk/SimulatedAds.h"

#include <SDL_events.h>

#include "platform/core/Log.h"
#include "platform/sdk/Platform.h"

namespace engine {

namespace {

// SDL calls this on the thread that pumps events, the main thread.
int WindowEventWatch(void* userdata, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) static_cast<SimulatedAds*>(userdata)->OnWindowEvent(event->window.event);
    // SDL ignores what an event watch returns, so this filters nothing.
    return 1;
}

}  // namespace

// Members are built in the order the class declares them, so network_, player_, board_ and dialog_
// must stay declared ahead of the modules that take references to them.
SimulatedAds::SimulatedAds(const AdSimulationSettings& settings, uint32_t seed, bool headless)
    : network_(settings, seed),
      player_(settings.countdownSeconds, headless),
      dialog_(headless),
      mediation_(network_, player_, board_),
      mobile_(network_, player_, board_, headless),
      consent_(network_, dialog_, &Platform::internetReachable) {
    MediationAds::SetCurrent(&mediation_);
    MobileAds::SetCurrent(&mobile_);
    UserConsent::SetCurrent(&consent_);
}

SimulatedAds::~SimulatedAds() {
    // SDL holds a raw pointer to this object, so the watch has to go before the members do.
    if (watching_) SDL_DelEventWatch(WindowEventWatch, this);
    // Each slot is cleared only if it still points here, so a set installed later by another
    // instance stays in place.
    if (MediationAds::Current() == &mediation_) MediationAds::SetCurrent(nullptr);
    if (MobileAds::Current() == &mobile_) MobileAds::SetCurrent(nullptr);
    if (UserConsent::Current() == &consent_) UserConsent::SetCurrent(nullptr);
}

void SimulatedAds::Advance(double seconds) {
    // An answer queued while the player advances goes out in this same frame; in the opposite
    // order it would wait for the next one.
    player_.Advance(seconds);
    network_.Advance(seconds);
}

void SimulatedAds::OnWindowEvent(uint8_t sdlWindowEvent) {
    if (std::optional<AppState> change = appState_.OnWindowEvent(sdlWindowEvent)) {
        Log::Info(std::string("app state ") + AppStateName(*change));
        mobile_.ReportAppState(*change);
    }
}

void SimulatedAds::WatchWindow() {
    // A second registration would make SDL report each window event twice.
    if (watching_) return;
    SDL_AddEventWatch(WindowEventWatch, this);
    watching_ = true;
}

}  // namespace engine
