#pragma once
// The result screen's Next button: the bonus-level check, then the rating prompt when it opens,
// then an interstitial when the pacing allows, then the next level or the prepare-update panel.
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "presentation/buttons/VButton.h"

class NextLevelBtn : public VButton {
public:
    static constexpr float kRatingCheckInterval = 0.3f;  // seconds between looks at the rating prompt

    void click() override;  // bonus-level check with press as its continuation

private:
    void press();        // waits for the rating prompt when it has just opened
    static engine::Routine waitRating(engine::Ref<NextLevelBtn> self);  // until the prompt is hidden, then checkInter
    void checkInter();   // an interstitial after levels the remote settings allow
    void nextLevel();    // the level at the counter, or the prepare-update panel
};
