/*
 * Restores the static clocks, which would otherwise carry one runtime's values into the next.
 */
#include "platform/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0;
    unscaledDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    time = 0;
    unscaledTime = 0;
    fixedTime = 0;
    timeScale = 1;
    frameCount = 0;
    inFixedStep = false;
}

}  // namespace engine
