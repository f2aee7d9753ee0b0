#pragma once
// Base of the controls: switched on and off by `interactable` and by the canvas groups above it,
// and tinting its target graphic for its state (normal, highlighted while the held pointer is over
// it, pressed while a press on it lasts, disabled).
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

template <class T> class TypeBuilder;

/// The tint of each state; the target graphic's colour is multiplied by it.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;  /// Multiplies every channel of the tint.

    static void Reflect(TypeBuilder<ColorBlock>& t);
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;  /// Off: it ignores the pointer and shows its disabled tint.
    Ref<Graphic> targetGraphic;  /// Tinted for the state; the graphic on its own object when unset.
    ColorBlock colors;

    bool IsInteractable() const;  // its own switch and every enabled canvas group on it and above
    State state() const;

    void Update() override;       // tints again when interactable or a group changed the state
    void OnDisable() override;    // forgets the pointer and clears the tint

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Selectable>& t);

protected:
    void ApplyTint();

private:
    Graphic* Target() const;

    struct Tinted {
        const Graphic* target;
        State state;
    };

    bool pointerDown_ = false;
    bool pointerInside_ = false;
    std::optional<Tinted> tinted_;  // what the last tint was worked out for
};

}  // namespace engine
