/*
 * A click hands the bridge a callback that looks up the play scene when it runs; without a bridge
 * nothing happens.
 */
#include "ui/BackButton.h"

#include "gameflow/GamePlay.h"
#include "platform/content/TypeRegistration.h"
#include "services/BridgeController.h"

void BackButton::click() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    bridge->ShowInterAds([] {
        if (GamePlay* play = GamePlay::instance()) play->LevelBack(false);
    }, false);
}

PP_REGISTER_TYPE(BackButton, "BackButton", VButton);
