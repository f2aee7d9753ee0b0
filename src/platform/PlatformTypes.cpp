/*
 * Registers the modules' types once, by doing it in the initialiser of a function-local static,
 * which later calls skip.
 */
#include "platform/PlatformTypes.h"

namespace engine {

void RegisterPlatformTypes() {
    static const bool registered = [] {
        RegisterAudioTypes();
        RegisterPhysicsTypes();
        RegisterRenderTypes();
        RegisterTweenTypes();
        RegisterUiTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace engine
