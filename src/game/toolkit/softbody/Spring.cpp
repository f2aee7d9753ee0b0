/*
 * Turns the extension between two points into equal and opposite forces, added to whatever the
 * points have already gathered. It moves nothing itself.
 */
#include "game/toolkit/softbody/Spring.h"

#include "platform/core/SceneObject.h"

using namespace engine;

Spring::Spring(MassPoint& a, MassPoint& b) : p1(a), p2(b) {
    // Both points are initialised before their positions are read; a point shared by several
    // springs is initialised once for each.
    a.Init();
    b.Init();
    restDist = Vec2::Distance(a.position, b.position);
}

// deltaTime must not be 0, since it divides the change in extension. A stretch pulls p1 towards
// p2: rest 1, length 1.2 and k 150 give a spring force of 30; a squeeze turns the sign.
void Spring::Update(float deltaTime) {
    if (k == 0 || !p1 || !p2) return;
    dir = p2->position - p1->position;
    const float length = dir.Length();
    // Points that coincide have no direction, so they get no force instead of a division by almost
    // zero.
    normalDir = length > 1e-5f ? dir / length : Vec2{0, 0};
    dx = length - restDist;
    springVel = normalDir * ((dx - oldDx) * 0.5f / deltaTime);
    oldDx = dx;
    dampingForce = normalDir * (Vec2::Dot(normalDir, springVel) * damping);
    springForce = normalDir * (dx * k);
    totalForce = springForce + dampingForce;
    p1->totalForce += totalForce;
    p2->totalForce -= totalForce;
}
