/*
 * Shared helpers that empty the caller's continuation or flag before acting on it, so a repeated
 * call finds nothing left to do.
 */
#include "services/ads/InterstitialSteps.h"

#include <utility>

#include "services/BridgeController.h"

namespace VEXA {

void RunAndForget(std::function<void()>& continuation) {
    if (std::function<void()> run = std::exchange(continuation, nullptr)) run();
}

void HidePreInter(bool& preinter) {
    if (!preinter) return;
    preinter = false;
    BridgeController* bridge = BridgeController::instance();
    if (bridge && bridge->preInterUI) bridge->preInterUI->Disable();
}

}  // namespace VEXA
