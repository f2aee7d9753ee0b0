#pragma once
// The in-level back button: after an interstitial request, the level again at its option picker.
#include "presentation/buttons/VButton.h"

class BackButton : public VButton {
public:
    void click() override;  // interstitial request, then LevelBack(false)
};
