#pragma once
// MassPoint: one point of the stand-alone mass-spring cluster (`test`). The cluster moves it by
// its own integration, not the physics engine; the player can drag it, which puts it under the
// finger at rest.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class MassPoint : public engine::Behaviour {
public:
    static constexpr float kBound = 5.4f;  // the cluster's square, ± on each axis

    float mass = 1;                         /// Above 0.
    engine::Vec2 position;                  // world
    engine::Vec2 oldPos;                    // at the start of the current frame
    engine::Vec2 velocity;
    engine::Vec2 totalForce;                // summed over the current frame
    engine::Vec2 acceleration;              // the last one computed

    void Init();                            // position and oldPos := the object's world position
    void Calculate(float deltaTime);        // integrates the frame's force, keeps to the square, moves the object
    void OnPointerDrag() override;          // under the finger, at rest

    static void Reflect(engine::TypeBuilder<MassPoint>& t);
};
