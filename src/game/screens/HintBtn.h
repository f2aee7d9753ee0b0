#pragma once
// The in-level hint button: shown while the current option's hint is not open; a rewarded advert
// opens the hint, and the button stays visible but cannot be pressed again for that option; the
// next check for an option whose hint is not open makes it pressable again.
#include "presentation/buttons/VButton.h"

class HintBtn : public VButton {
public:
    void Check();           // shown, and pressable, exactly when the playing level's current hint is not open
    void click() override;  // rewarded advert, then the hint, no more presses, "hint_NNN"
};
