/*
 * Turns a click into an interstitial request whose callback goes home; without a bridge the click
 * does nothing.
 */
#include "ui/HomeBtn.h"

#include "gameflow/GamePlay.h"
#include "platform/content/TypeRegistration.h"
#include "services/BridgeController.h"

void HomeBtn::click() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    bridge->ShowInterAds([] {
        if (GamePlay* play = GamePlay::instance()) play->GoHome();
    }, false);
}

PP_REGISTER_TYPE(HomeBtn, "HomeBtn", VButton);
