/*
 * Averages the velocities of the drops that still exist; with none left, the surface stands
 * against gravity alone.
 */
#include "game/toolkit/fluids/Water.h"

#include "platform/content/TypeBuilder.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

void Water::FixedUpdate() {
    Vec2 sum;
    int count = 0;
    for (const Ref<Rigidbody2D>& rb : rbs) {
        if (!rb) continue;
        sum = sum + rb->velocity();
        ++count;
    }
    vel = count > 0 ? sum * (1.0f / static_cast<float>(count)) : Vec2{};
    // With gravity (0, -9.8) and drops moving right at 9.8, up is (-9.8, 9.8), a lean of 45
    // degrees to the left.
    const Vec2 up = (vel + Physics2D::gravity()) * -1.0f;
    if (up.SqrLength() == 0) return;  // no direction to stand along
    sceneObject().SetRotation(Mathf::SignedAngle({0, 1}, up));
}

void Water::Reflect(TypeBuilder<Water>& t) { t.Field("rbs", &Water::rbs); }
