/*
 * Sweeps a circle along the path each point covered since the last physics step, pushes the water
 * body it hits and fires slashEvt for fast strokes. Start must record the positions first; points
 * beyond that list are skipped.
 */
#include "game/toolkit/fluids/WaterSlasher.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

void WaterSlasher::Start() {
    oldPositions.clear();
    // An empty slot still gets an entry, so both lists keep the same indexes.
    for (const Ref<Rigidbody2D>& point : points) oldPositions.push_back(point ? point->position() : Vec2{});
}

void WaterSlasher::FixedUpdate() {
    deltaTime = Time::fixedDeltaTime;
    for (size_t i = 0; i < points.size() && i < oldPositions.size(); ++i) {
        if (!points[i]) continue;
        const Vec2 position = points[i]->position();
        deltaPos = position - oldPositions[i];
        deltaDist = deltaPos.Length();
        // Casting along the path catches water that a fast point would jump over between steps; a
        // point at rest has no direction to cast in.
        waterHit = deltaDist > 0 ? Physics2D::CircleCast(oldPositions[i], pointRad, deltaPos, deltaDist, waterLM)
                                 : RaycastHit2D{};
        if (waterHit.collider) {
            slashVel = deltaDist / deltaTime;
            if (Rigidbody2D* drop = waterHit.collider->sceneObject().GetComponent<Rigidbody2D>())
                drop->AddForce({0, deltaPos.y * slashVel * force});
            // The wait is shared by all points, so several hitting water together raise one event.
            if (Time::time > slashEvtTime && slashVel >= minVelEvt) {
                slashEvtTime = static_cast<float>(Time::time) + Random::Range(kEventGapMin, kEventGapMax);
                slashEvt.Invoke();
            }
        }
        oldPositions[i] = position;
    }
}

void WaterSlasher::Reflect(TypeBuilder<WaterSlasher>& t) {
    t.Field("waterLM", &WaterSlasher::waterLM)
        .Field("pointRad", &WaterSlasher::pointRad)
        .Field("force", &WaterSlasher::force)
        .Field("minVelEvt", &WaterSlasher::minVelEvt)
        .Field("points", &WaterSlasher::points)
        .Field("slashEvt", &WaterSlasher::slashEvt);
}
