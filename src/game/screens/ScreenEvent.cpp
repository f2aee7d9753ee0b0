/*
 * Looks up the bridge at each call; an event sent without it is dropped, not queued.
 */
#include "game/screens/ScreenEvent.h"

#include "services/BridgeController.h"

namespace ScreenEvent {

void Send(const std::string& eventName) {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (bridge && bridge->firebaseManager) bridge->firebaseManager->LogEvent(eventName);
}

}  // namespace ScreenEvent
