#pragma once
#include "platform/content/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

template <class T> class TypeBuilder;

/// A control that raises onClick when a press on it is released over it without becoming a drag.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event onClick;  /// Raised on a click while the button is active and interactable.

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine
