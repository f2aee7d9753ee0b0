#pragma once
#include "platform/core/Math.h"
#include "platform/input/InputEvent.h"

namespace engine {

/// Something drawn above the game that takes its own presses, as a native view over the game's
/// view does on a phone. The InputModule asks at each press; a claimed finger's press, moves and
/// release go to the claimant alone and never into Input.
class PointerClaimant {
public:
    virtual ~PointerClaimant() = default;
    virtual bool Claims(Vec2 pixel) = 0;                       // a press here is its own
    virtual void OnClaimedEvent(const InputEvent& event) = 0;  // the press, then that finger's moves and its release
};

}  // namespace engine
