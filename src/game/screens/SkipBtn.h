#pragma once
// The in-level skip button: for a rewarded advert the level at the progress counter counts as
// finished and the next one starts at once. A replayed older level opens the level list instead;
// bonus levels and the last level cannot be skipped.
#include "game/flow/PlayingData.h"
#include "presentation/buttons/VButton.h"

class SkipBtn : public VButton {
public:
    PlayingData playingData;  // the play controller's play data, copied at each press

    void click() override;    // the checks, then rewarded advert, Skip, "skip_lvl_NNN"
};
