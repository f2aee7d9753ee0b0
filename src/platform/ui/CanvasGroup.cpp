/*
 * Registers the group's three settings by name with the TypeBuilder.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/content/TypeBuilder.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    // The strings are independent of the members: renaming a member leaves its registered name
    // unchanged.
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
