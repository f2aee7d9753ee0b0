#pragma once
// A value between a minimum and a maximum, left to right. Pressing or dragging on it moves the
// value to the pointer at once (no drag threshold); the fill's right edge and the handle follow
// the value.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

template <class T> class TypeBuilder;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;       /// Values are rounded to whole numbers.
    float value = 0;                 /// Set it through SetValue to clamp and notify.
    Ref<RectTransform> fillRect;     /// Stretched from its parent's left edge to the value.
    Ref<RectTransform> handleRect;   /// Anchored at the value across its parent; its parent is the track pressed on.
    SliderEvent onValueChanged;      /// Raised with the new value when it changes.

    float normalizedValue() const;   // 0..1 from minValue to maxValue
    void SetValue(float v);          // clamped (and rounded); raises onValueChanged when it changes
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t);

    void Start() override;
    void Update() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Slider>& t);

private:
    float Clamped(float v) const;
    void MoveTo(Vec2 pixel);
    void UpdateVisuals();
};

}  // namespace engine
