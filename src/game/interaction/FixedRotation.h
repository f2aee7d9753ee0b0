#pragma once
// Turns a body smoothly toward a target angle every physics step, the short way round.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

class FixedRotation : public engine::Behaviour {
public:
    static constexpr float kSmoothTime = 0.3f;  // seconds
    static constexpr float kMaxSpeed = 360;     // degrees per second

    float targetRotation = 0;                   /// Angle to turn to, degrees.
    engine::Ref<engine::Rigidbody2D> rb;        /// The body to turn.
    float rotateVel = 0;                        // smoothing velocity, degrees per second

    void FixedUpdate() override;                // one smoothed step toward targetRotation

    void _changeTargetAngle(float angle);       // for content events: targetRotation := angle

    static void Reflect(engine::TypeBuilder<FixedRotation>& t);
};
