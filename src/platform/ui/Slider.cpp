/*
 * Keeps a value in range and shows it by moving the anchors of the fill and the handle. Pointer
 * input goes through MoveTo to a 0..1 position on the track, then through SetNormalizedValue and
 * SetValue, which clamps, redraws and notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasTree.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The bounds are sorted first, so a slider whose minValue is above its maxValue still clamps
    // properly.
    v = Mathf::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by, so the position is taken as 0.
    return minValue == maxValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetValue(float v) {
    const float next = Clamped(v);
    // Compared after clamping, so dragging on past an end raises no further events.
    if (next == value) return;
    SetValueWithoutNotify(next);
    // Listeners run last and find the value and the visuals already updated.
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateVisuals();
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t))); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    // Both anchors meet at t, so the handle keeps its own width, whereas the fill stretches
    // between its anchors.
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::Start() { UpdateVisuals(); }

void Slider::Update() {
    Selectable::Update();
    // value and the bounds are public fields that can change without SetValue, so the anchors are
    // refreshed each frame.
    UpdateVisuals();
}

void Slider::MoveTo(Vec2 pixel) {
    // The track is the handle's parent, else the fill's, else the slider itself.
    const RectTransform* part = handleRect.get() ? handleRect.get() : fillRect.get();
    const SceneObject* track = part && part->sceneObject().parent() ? part->sceneObject().parent() : &sceneObject();
    const std::optional<UiFrame> frame = CanvasTree::FrameOf(*track);
    if (!frame || frame->rect.width <= 0) return;
    const Vec2 local = frame->ScreenToLocal(pixel);
    // With a track from x -100, 200 wide, a pointer at local x 50 gives 0.75; positions beyond the
    // track are clamped to 0..1 by SetNormalizedValue.
    SetNormalizedValue((local.x - frame->rect.x) / frame->rect.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call records the press and tints; it does not check interactability, so the move
    // has its own test.
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) MoveTo(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) MoveTo(eventData.position);
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
