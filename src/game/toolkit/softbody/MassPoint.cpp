/*
 * Integrates one mass point and writes the result to its scene object. Init must take the position
 * from the object before the first Calculate, which from then on works from the stored position.
 * Forces are summed in totalForce between calls, and a drag overrides both position and velocity.
 */
#include "game/toolkit/softbody/MassPoint.h"

#include <string>

#include "platform/content/ValueError.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

// A coordinate outside ±kBound goes back to the bound on its side and loses its speed.
void Confine(float& coordinate, float& speed) {
    // Comparing squares covers both sides at once: 6 and -6 both give 36, above 29.16, and go to
    // 5.4 and -5.4.
    if (coordinate * coordinate <= MassPoint::kBound * MassPoint::kBound) return;
    coordinate = coordinate >= 0 ? MassPoint::kBound : -MassPoint::kBound;
    speed = 0;
}

}  // namespace

void MassPoint::Init() {
    position = sceneObject().position().xy();
    oldPos = position;
}

void MassPoint::Calculate(float deltaTime) {
    acceleration = totalForce / mass;
    velocity += acceleration * deltaTime;
    // Uses the velocity just updated. From rest, force 2 on mass 1 for 0.1 s gives speed 0.2 and a
    // move of 0.02.
    position += velocity * deltaTime;
    Confine(position.y, velocity.y);
    Confine(position.x, velocity.x);
    sceneObject().SetPosition({position.x, position.y, 0});
    // Forces count for one step only and must be summed again before the next.
    totalForce = {0, 0};
}

void MassPoint::OnPointerDrag() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    position = camera->ScreenToWorldPoint(Input::pointerPosition());
    sceneObject().SetPosition({position.x, position.y, 0});
    velocity = {0, 0};
}

void MassPoint::Reflect(TypeBuilder<MassPoint>& t) {
    t.Property("mass", [](const MassPoint& p) { return p.mass; }, [](MassPoint& p, float mass) {
        // Written as a negation so that NaN is refused too.
        if (!(mass > 0)) throw ValueError("must be above 0, not " + std::to_string(mass));  // it divides the force
        p.mass = mass;
    });
}
