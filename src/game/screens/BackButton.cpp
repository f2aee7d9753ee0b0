/*
 * Hands the level's return to the interstitial request as a callback, which looks GamePlay up when
 * it runs.
 */
#include "game/screens/BackButton.h"

#include "game/flow/GamePlay.h"
#include "platform/content/TypeBuilder.h"
#include "services/BridgeController.h"

void BackButton::click() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    bridge->ShowInterAds([] {
        if (GamePlay* play = GamePlay::instance()) play->LevelBack(false);
    }, false);
}
