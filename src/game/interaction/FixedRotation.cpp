/*
 * Each physics step starts from the body's actual angle and carries only rotateVel over, so a new
 * target takes effect at the next step.
 */
#include "game/interaction/FixedRotation.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

void FixedRotation::FixedUpdate() {
    if (!rb) return;
    const float current = rb->rotation();
    // From 350 to 10 degrees this is 20, so the smoothing aims at 370 instead of turning back
    // through 340.
    const float shortest = Mathf::DeltaAngle(current, targetRotation);
    rb->SetRotation(Mathf::SmoothDamp(current, current + shortest, rotateVel, kSmoothTime, kMaxSpeed, Time::fixedDeltaTime));
}

void FixedRotation::_changeTargetAngle(float angle) { targetRotation = angle; }

void FixedRotation::Reflect(TypeBuilder<FixedRotation>& t) {
    t.Field("targetRotation", &FixedRotation::targetRotation)
        .Field("rb", &FixedRotation::rb)
        .Method("_changeTargetAngle", &FixedRotation::_changeTargetAngle);
}
