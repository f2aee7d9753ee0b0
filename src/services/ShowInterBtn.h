#pragma once
// A button outside play that asks for an interstitial, when the remote settings allow it.
#include "presentation/buttons/VButton.h"

class ShowInterBtn : public VButton {
public:
    void click() override;  // an interstitial without continuation or announcement, if ShowInterOutsideGamePlay
};
