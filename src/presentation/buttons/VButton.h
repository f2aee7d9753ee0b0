#pragma once
// Base of the game's buttons: a press of the user-interface button on the same object runs the
// subclass's click.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class VButton : public engine::Behaviour {
public:
    engine::Button* button();  // the button on this object, looked up on first use

    void Awake() override;     // click becomes a listener of the button's press
    virtual void click() {}    // what the button does

private:
    engine::Ref<engine::Button> btn_;
};
