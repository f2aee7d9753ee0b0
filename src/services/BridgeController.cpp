#include "services/BridgeController.h"

#include "platform/content/TypeRegistration.h"

namespace VEXA {

void BridgeController::ShowInterAds(std::function<void()> successCallback, bool) {
    if (successCallback) successCallback();
}

void BridgeController::ShowRewardedAds(std::function<void()> successCallback) {
    if (successCallback) successCallback();
}

void BridgeController::ShowMRec() {}

void BridgeController::HideMRec(bool) {}

void BridgeController::Reflect(engine::TypeBuilder<BridgeController>& t) {
    t.Field("_GAManager", &BridgeController::_GAManager)
        .Field("firebaseManager", &BridgeController::firebaseManager)
        .Field("aFAdRevenue", &BridgeController::aFAdRevenue)
        .Method("ShowMRec", &BridgeController::ShowMRec)
        .Method("HideMRec", &BridgeController::HideMRec);
}

PP_REGISTER_TYPE(VEXA::BridgeController, "VEXA.BridgeController", engine::Behaviour);

}  // namespace VEXA
