#pragma once
// SwingSfx: raises onLeft or onRight when its object swings fast enough through the bottom of
// its turn (the angle crossing 180 degrees one way or the other).
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class SwingSfx : public engine::Behaviour {
public:
    float minSpeed = 0.6f;   /// Degrees per frame a swing must exceed.
    engine::Event onLeft;    /// Crossed from below 180 to above.
    engine::Event onRight;   /// Crossed from above 180 to below.
    float prev = 0;          /// Last angle, 0..360 degrees.

    static void Reflect(engine::TypeBuilder<SwingSfx>& t);  // content fields
    void Awake() override;                                   // notes the starting angle
    void Update() override;                                  // compares with the last frame's angle
};
