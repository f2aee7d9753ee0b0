/*
 * Derives a control's state from its interactable switch, the canvas groups above it and two
 * pointer flags, and tints the target graphic to match. Pointer events change a flag and tint at
 * once, while Update catches changes that arrive without an event. tinted_ remembers the last
 * target and state, so Update can skip unchanged frames.
 */
#include "platform/ui/Selectable.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    bool blocked = false;
    // Starts at the control's own object and stops climbing once a group blocks it; disabled
    // groups have no say.
    for (const SceneObject* o = &sceneObject(); o && !blocked; o = o->parent())
        o->ForEachComponent<CanvasGroup>([&blocked](const CanvasGroup& group) {
            blocked = blocked || (group.isActiveAndEnabled() && !group.interactable);
        });
    return !blocked;
}

Selectable::State Selectable::state() const {
    // The order sets the priority: disabled hides a press, and a press hides the highlight. The
    // flags are still kept while disabled, so the matching state returns when the control is
    // switched on again.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

// The control's own graphic is used only when no reference is set, not when a set reference yields
// null.
Graphic* Selectable::Target() const { return targetGraphic.IsSet() ? targetGraphic.get() : GetComponent<Graphic>(); }

void Selectable::ApplyTint() {
    Graphic* target = Target();
    if (!target) return;
    const State now = state();
    tinted_ = Tinted{target, now};
    Color tint = colors.normalColor;
    switch (now) {
        case State::Normal: break;
        case State::Highlighted: tint = colors.highlightedColor; break;
        case State::Pressed: tint = colors.pressedColor; break;
        case State::Disabled: tint = colors.disabledColor; break;
    }
    const float k = colors.colorMultiplier;
    // The multiplier scales alpha too: 0.5 turns the default disabled alpha of 0.5 into 0.25.
    target->SetStateTint({tint.r * k, tint.g * k, tint.b * k, tint.a * k});
}

void Selectable::Update() {
    // interactable and the canvas groups are plain fields, so the state is checked each frame;
    // the tint is worked out again only when it or the target changed.
    if (tinted_ && tinted_->state == state() && tinted_->target == Target()) return;
    ApplyTint();
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    // Forgetting the last tint makes the next Update apply one again, even if the state is the
    // same as before, since white replaces it here.
    tinted_.reset();
    if (Graphic* target = Target()) target->SetStateTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors);
}

}  // namespace engine
