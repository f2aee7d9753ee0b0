/*
 * Turns a click into an interstitial request to the bridge; without a live bridge the click does
 * nothing.
 */
#include "services/ShowInterBtn.h"

#include "platform/content/TypeBuilder.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"

void ShowInterBtn::click() {
    if (!VEXA::GameConfig::ShowInterOutsideGamePlay()) return;
    if (VEXA::BridgeController* bridge = VEXA::BridgeController::instance()) bridge->ShowInterAds(nullptr, false);
}
