/*
 * Animates one foot from the movement of the body it belongs to. Start sets the reference points
 * that LateUpdate then measures against. In each frame LateUpdate first updates the body's speed,
 * then may begin a step, and last moves the foot along the current one.
 */
#include "game/toolkit/ragdoll/WalkStep.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Time.h"

using namespace engine;

void WalkStep::Start() {
    oldPos = BodyPosition();
    minVel = stepMinRange;
    oldVirtualPos = oldPos - Vec2(stepStartOffset, 0);
}

void WalkStep::LateUpdate() {
    const float dt = Time::deltaTime;
    // A frame without elapsed time would divide by zero in the speed below.
    if (dt <= 0) return;
    const Vec2 position = BodyPosition();
    frameDir = position - oldPos;
    currentVel = std::max(frameDir.Length() / dt, minVel);
    oldPos = position;

    currentDir = position - oldVirtualPos;
    const float distance = currentDir.Length();
    if (stepMinRange > 0 && distance >= stepMinRange) {
        stepDir = currentDir / distance;
        stepFrom = oldVirtualPos;
        // Advances by whole ranges and leaves the remainder for the next step: with range 1 and
        // distance 2.5 the virtual foot moves 2, while this step still covers 2.5.
        oldVirtualPos += stepDir * stepMinRange * std::floor(distance / stepMinRange);
        stepTime = 0;
        stepDist = distance;
        canStep = true;
    } else if (!canStep) {
        return;
    }

    if (stepTime < 1) {
        stepTime += currentVel / stepDist * dt;
        stepDirect = stepFrom + stepDir * stepDist * stepTime;
        const float h = stepHeightAC.Evaluate(stepTime);
        // Mirrors the perpendicular so that a positive height lifts upwards whichever way the step
        // goes: direction (-1, 0) gives (0, 1).
        const float s = stepDir.x >= 0 ? 1.0f : -1.0f;
        stepHeight = Vec2(-stepDir.y * s, stepDir.x * s) * h * stepMaxHeight;
        PutFoot(stepDirect + stepHeight);
    } else {
        PutFoot(stepFrom + stepDir * stepDist);
        canStep = false;
    }
}

void WalkStep::PutFoot(Vec2 at) {
    if (foot) foot->SetPosition(Vec3(at.x, at.y, 0));
}

void WalkStep::Reflect(TypeBuilder<WalkStep>& t) {
    t.Field("stepStartOffset", &WalkStep::stepStartOffset)
        .Field("stepMinRange", &WalkStep::stepMinRange)
        .Field("stepMaxHeight", &WalkStep::stepMaxHeight)
        .Field("stepHeightAC", &WalkStep::stepHeightAC)
        .Field("foot", &WalkStep::foot);
}
