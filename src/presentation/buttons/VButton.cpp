/*
 * Subscribes the virtual click to the presses of the button on the same object; without a button
 * nothing is subscribed.
 */
#include "presentation/buttons/VButton.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"

engine::Button* VButton::button() {
    if (!btn_) btn_ = GetComponent<engine::Button>();
    return btn_.get();
}

void VButton::Awake() {
    engine::Button* b = button();
    if (!b) return;
    // The listener holds a checked reference, so a press after this component is gone does
    // nothing.
    engine::Ref<VButton> self(this);
    b->onClick.AddListener([self] {
        if (self) self->click();
    });
}
