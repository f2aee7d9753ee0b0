/*
 * Starts the second advert SDK and forwards requests to its controllers, testing each reference
 * first, so an unassigned controller disables only its own format. Init has to come first: its
 * completion sets the flag the collapsible banner checks before it requests anything.
 */
#include "services/ads/GAManager.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/sdk/MobileAds.h"

namespace VEXA {

void GAManager::Init() {
    engine::MobileAds* sdk = engine::MobileAds::Current();
    if (!sdk) {
        engine::Log::Warning("no second advert SDK; no app-open, backfill or collapsible advert this run");
        return;
    }
    // The answer arrives later and in two hops, so self is tested again at each one in case this
    // object has gone meanwhile.
    engine::Ref<GAManager> self = this;
    sdk->Initialize([self] {
        engine::MobileAds* ready = engine::MobileAds::Current();
        if (!self || !ready) return;
        ready->RunOnMainThread([self] {
            if (self) self->initializationComplete();
        });
    });
}

void GAManager::initializationComplete() {
    inited = true;
    engine::Log::Info("gma Initialization complete.");
    if (aoaController) aoaController->Inited();
    if (interAdController && interAdController->isActiveAndEnabled()) interAdController->LoadInterstitial();
    // No banner is loaded here. The controller only gets the back reference its request check
    // needs; the first load waits for LoadAndShow.
    if (collapsibleBanner) collapsibleBanner->gaManager = this;
}

void GAManager::ShowInterAds(std::function<void()> successCallback) {
    if (interAdController) {
        interAdController->ShowInter(std::move(successCallback), false);
        return;
    }
    // With no controller the continuation runs at once, so the caller's flow is not left waiting.
    if (successCallback) successCallback();
}

void GAManager::ShowBanner() {
    if (collapsibleBanner) collapsibleBanner->LoadAndShow();
}

void GAManager::HideBanner() {
    if (collapsibleBanner) collapsibleBanner->Hide();
}

bool GAManager::IsInterAdShowing() const { return interAdController && interAdController->IsShowing; }

void GAManager::Reflect(engine::TypeBuilder<GAManager>& t) {
    t.Field("aoaController", &GAManager::aoaController)
        .Field("interAdController", &GAManager::interAdController)
        .Field("collapsibleBanner", &GAManager::collapsibleBanner)
        .Method("ShowBanner", &GAManager::ShowBanner)
        .Method("HideBanner", &GAManager::HideBanner);
}


}  // namespace VEXA
