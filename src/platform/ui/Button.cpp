/*
 * Passes a pointer click on to onClick, and drops it while the button is inactive, disabled or not
 * interactable.
 */
#include "platform/ui/Button.h"

#include "platform/content/TypeBuilder.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::Reflect(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick); }

}  // namespace engine
