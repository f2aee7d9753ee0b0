#pragma once
// The home screen's Play button: the level at the progress counter, with no advert request.
#include "presentation/buttons/VButton.h"

class PlayBtn : public VButton {
public:
    void click() override;  // PressPlay of the play controller
};
