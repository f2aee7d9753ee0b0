#include "services/ShowInterBtn.h"

#include "platform/content/TypeRegistration.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"

void ShowInterBtn::click() {
    if (!VEXA::GameConfig::ShowInterOutsideGamePlay()) return;
    if (VEXA::BridgeController* bridge = VEXA::BridgeController::instance()) bridge->ShowInterAds(nullptr, false);
}

PP_REGISTER_TYPE(ShowInterBtn, "ShowInterBtn", VButton);
