#pragma once
// AdaptingEventSystemDragThreshold: scales the user interface's drag threshold with the screen's
// pixel density, so a drag needs the same finger travel on every phone.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventSystem.h"

class AdaptingEventSystemDragThreshold : public engine::Behaviour {
public:
    static constexpr const char* kNoEventSystemWarning =
        "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script";

    engine::Ref<engine::EventSystem> eventSystem;  /// The event system whose threshold it sets.
    int referenceDPI = 100;                        /// The density at which referencePixelDrag applies.
    float referencePixelDrag = 30;                 /// Drag threshold in pixels at referenceDPI.
    bool runOnAwake = true;                        /// Set the threshold when created.

    static void Reflect(engine::TypeBuilder<AdaptingEventSystemDragThreshold>& t);  // content fields and UpdatePixelDrag
    void Awake() override;                      // UpdatePixelDrag(Screen::dpi) when runOnAwake
    void Reset();                               // authoring: takes the event system on its own object when none
    void UpdatePixelDrag(float screenDpi);      // threshold := round-half-even(referencePixelDrag × dpi ÷ referenceDPI)
};
