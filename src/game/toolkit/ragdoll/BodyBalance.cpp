/*
 * Works as a proportional controller for one limb's angle. Start records the rest angle, each
 * physics step turns the error from it into torque, and Active only moves the target that the gain
 * eases towards.
 */
#include "game/toolkit/ragdoll/BodyBalance.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace engine;

void BodyBalance::Awake() { currentForce = targetForce = standForce; }

void BodyBalance::Start() {
    rb = GetComponent<Rigidbody2D>();
    // Needs rb set first, because CurrentAngle reads the body's rotation when there is one.
    restAngle = CurrentAngle();
}

void BodyBalance::FixedUpdate() {
    const float dt = Time::fixedDeltaTime;
    if (currentForce != targetForce)
        currentForce = Mathf::SmoothDamp(currentForce, targetForce, smoothVel, kSmoothTime, Mathf::Infinity, dt);
    angleOffset = Offset(CurrentAngle(), restAngle);
    if (rb) rb->AddTorque(angleOffset * currentForce * dt);
}

void BodyBalance::Active(bool active) { targetForce = active ? standForce : 0; }

float BodyBalance::CurrentAngle() const {
    if (useLocal) return Mathf::Repeat(sceneObject().localRotation(), 360);
    return rb ? rb->rotation() : sceneObject().rotation();
}

float BodyBalance::Offset(float angle, float rest) {
    // Repeat removes whole turns, and the next line picks the shorter way: rest 10 and angle 350
    // give 20, rest 350 and angle 10 give 340, then -20.
    const float d = Mathf::Repeat(rest - angle, 360);
    return d > 180 ? d - 360 : d;
}

void BodyBalance::Reflect(TypeBuilder<BodyBalance>& t) {
    t.Field("standForce", &BodyBalance::standForce)
        .Field("useLocal", &BodyBalance::useLocal)
        .Method("Active", &BodyBalance::Active);
}
