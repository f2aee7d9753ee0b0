/*
 * A click flips one flag, which is then applied to both lists, so groups and objects stay in step.
 */
#include "presentation/anim/HideUI.h"

#include "platform/content/TypeBuilder.h"
#include "platform/ui/Button.h"

void HideUI::Reflect(engine::TypeBuilder<HideUI>& t) {
    t.Field("cgs", &HideUI::cgs).Field("objs", &HideUI::objs).Method("click", &HideUI::click);
}

void HideUI::Awake() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<HideUI> self(this);
    // The listener holds a checked reference, because the button may outlive this component.
    button->onClick.AddListener([self] {
        if (self) self->click();
    });
}

void HideUI::click() {
    // The flag starts false, so the first click hides.
    hide = !hide;
    for (const engine::Ref<engine::CanvasGroup>& group : cgs)
        if (group) group->alpha = hide ? 0 : 1;
    for (const engine::Ref<engine::SceneObject>& object : objs)
        if (object) object->SetActive(!hide);
}
