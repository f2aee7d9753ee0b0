#include "platform/ui/UiModule.h"

#include "platform/ui/EventSystem.h"

namespace engine {

void UiModule::DeliverPointerEvents() {
    if (EventSystem* system = EventSystem::current()) system->Process();
}

}  // namespace engine
