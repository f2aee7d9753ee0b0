/*
 * Converts a drag distance given at a reference density into pixels for the real screen and writes
 * it to the event system. Awake does this with the current screen density, and content events can
 * call the same method with a density of their own.
 */
#include "presentation/buttons/AdaptingEventSystemDragThreshold.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"

void AdaptingEventSystemDragThreshold::Reflect(engine::TypeBuilder<AdaptingEventSystemDragThreshold>& t) {
    t.Field("eventSystem", &AdaptingEventSystemDragThreshold::eventSystem)
        .Field("referenceDPI", &AdaptingEventSystemDragThreshold::referenceDPI)
        .Field("referencePixelDrag", &AdaptingEventSystemDragThreshold::referencePixelDrag)
        .Field("runOnAwake", &AdaptingEventSystemDragThreshold::runOnAwake)
        .Method("UpdatePixelDrag", &AdaptingEventSystemDragThreshold::UpdatePixelDrag);
}

void AdaptingEventSystemDragThreshold::Awake() {
    if (runOnAwake) UpdatePixelDrag(engine::Screen::dpi);
}

void AdaptingEventSystemDragThreshold::Reset() {
    // An event system assigned in content is kept; only an empty reference is filled.
    if (!eventSystem) eventSystem = GetComponent<engine::EventSystem>();
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        engine::Log::Warning(kNoEventSystemWarning);
        return;
    }
    // With the default fields a 400 dpi screen gives 30 × (400 ÷ 100) = 120 pixels.
    const float pixels = referencePixelDrag * (screenDpi / static_cast<float>(referenceDPI));
    // The default rounding mode takes halves to the even neighbour (67.5 → 68, 66.5 → 66).
    eventSystem->pixelDragThreshold = static_cast<int>(std::lrint(pixels));
}
