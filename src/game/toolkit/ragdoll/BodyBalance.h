#pragma once
// BodyBalance: pulls one limb back to the angle it started at with a torque proportional to the
// angle error. Its gain eases towards its target over a couple of seconds, so a limb that stops
// balancing goes limp gradually instead of dropping at once.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

class BodyBalance : public engine::Behaviour {
public:
    static constexpr float kSmoothTime = 2;  // seconds for the gain to reach its target

    float standForce = 1;                    /// Torque gain while balancing.
    bool useLocal = false;                   /// Measure the object's rotation relative to its parent, not the body's world rotation.

    engine::Ref<engine::Rigidbody2D> rb;     // the body on this object
    float restAngle = 0;                     // degrees, the angle at the start
    float currentForce = 1;                  // gain in use
    float targetForce = 1;                   // standForce while balancing, 0 otherwise
    float angleOffset = 0;                   // degrees, last signed error, -180..180
    float smoothVel = 0;                     // state of the gain's smoothing

    void Awake() override;        // the gains start at standForce
    void Start() override;        // takes the body and the rest angle
    void FixedUpdate() override;  // eases the gain and applies the torque

    void Active(bool active);     // balance (standForce) or go limp (0)
    float CurrentAngle() const;   // degrees, measured as restAngle was

    /// The error from angle to rest, wrapped into -180..180 so the limb turns back the short way.
    static float Offset(float angle, float rest);

    static void Reflect(engine::TypeBuilder<BodyBalance>& t);
};
