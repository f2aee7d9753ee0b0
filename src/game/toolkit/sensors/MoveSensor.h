#pragma once
// MoveSensor: after a quiet time from its first start, reports every frame whether its object
// stood still (onStop) or moved more than `bias` local units since the previous frame (onMove).
// The measure is per frame, so bias is a distance per frame, not a speed.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace Game {

class MoveSensor : public engine::Behaviour {
public:
    static constexpr float kStillSqr = 1e-10f;  // squared local units: below this the object has not moved

    engine::Event onMove;         /// Moved more than bias this frame.
    engine::Event onStop;         /// Did not move this frame.
    float timeDelay = 0.8f;       /// Quiet time after start, seconds.
    float bias = 0.05f;           /// Local units per frame above which the object is moving.

    engine::Vec3 prevPosition;    // local position at the previous frame
    float time = 0;               // seconds since the first start

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<MoveSensor>& t);
};

}  // namespace Game
