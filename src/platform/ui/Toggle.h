#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

template <class T> class TypeBuilder;

/// An on/off control: a click flips it; its graphic (the check mark) is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = true;        /// The state; set it through SetIsOn to notify.
    Ref<Graphic> graphic;    /// Enabled while on.
    ToggleEvent onValueChanged;  /// Raised with the new state when it changes.

    void SetIsOn(bool on);              // raises onValueChanged when the state changes
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void Update() override;
    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Toggle>& t);

private:
    void ShowGraphic();
};

}  // namespace engine
