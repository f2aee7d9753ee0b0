#pragma once
// Spring: a damped spring of the mass-spring cluster between two of its points, made at the
// distance they have when it is made. A stiffness of 0 switches it off.
#include "game/toolkit/softbody/MassPoint.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Spring {
public:
    float k = 150;
    float damping = 1;
    engine::Ref<MassPoint> p1, p2;
    float restDist = 0;
    float dx = 0, oldDx = 0;  // current and previous extension
    engine::Vec2 springForce, dampingForce, springVel, dir, normalDir, totalForce;

    Spring(MassPoint& a, MassPoint& b);  // initialises both points
    void Update(float deltaTime);         // adds its force to p1 and takes it from p2
};
