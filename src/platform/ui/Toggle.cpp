/*
 * Flips a toggle's state and enables its graphic to match; the update repeats the match, so a
 * value written straight to isOn still shows, though without notice.
 */
#include "platform/ui/Toggle.h"

#include "platform/content/TypeBuilder.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    // Raised last, so listeners find the state and the graphic already changed.
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->SetEnabled(isOn);
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::Update() {
    Selectable::Update();
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic).Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
