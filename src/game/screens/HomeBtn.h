#pragma once
// The in-level home button: after an interstitial request, back to the home screen.
#include "presentation/buttons/VButton.h"

class HomeBtn : public VButton {
public:
    void click() override;  // interstitial request, then GoHome
};
