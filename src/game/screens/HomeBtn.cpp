/*
 * Asks for an interstitial and goes home from its callback; with no bridge, a press does nothing.
 */
#include "game/screens/HomeBtn.h"

#include "game/flow/GamePlay.h"
#include "platform/content/TypeBuilder.h"
#include "services/BridgeController.h"

void HomeBtn::click() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    bridge->ShowInterAds([] {
        if (GamePlay* play = GamePlay::instance()) play->GoHome();
    }, false);
}
