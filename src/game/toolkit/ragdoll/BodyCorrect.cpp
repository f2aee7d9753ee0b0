/*
 * Fits the starting formation onto the bodies' present positions, then moves each spring's world
 * end to the fitted place. The vectors run parallel to rbs, and missing bodies keep their slots so
 * that indexes still match.
 */
#include "game/toolkit/ragdoll/BodyCorrect.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"

using namespace engine;

void BodyCorrect::Start() {
    const size_t n = rbs.size();
    joints.assign(n, {});
    restOffsets.assign(n, {});
    currentOffsets.assign(n, {});
    targetPositions.assign(n, {});
    for (size_t i = 0; i < n; ++i)
        if (rbs[i]) joints[i] = rbs[i]->GetComponent<SpringJoint2D>();
    // The centre must be known before any rest offset is measured from it.
    center = Center();
    for (size_t i = 0; i < n; ++i)
        if (rbs[i]) restOffsets[i] = rbs[i]->position() - center;
}

void BodyCorrect::FixedUpdate() {
    const size_t n = restOffsets.size();
    center = Center();
    float angleSum = 0;
    int live = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!rbs[i]) continue;
        currentOffsets[i] = rbs[i]->position() - center;
        // Measured from the current offset to the rest one, so a turn of +90 degrees adds -90.
        angleSum += Mathf::SignedAngle(currentOffsets[i], restOffsets[i]);
        ++live;
    }
    // Avoids dividing by zero once no body is left.
    if (live == 0) return;
    bodyAngle = angleSum / static_cast<float>(live) * Mathf::Deg2Rad;
    const float c = std::cos(bodyAngle), s = std::sin(bodyAngle);
    for (size_t i = 0; i < n; ++i) {
        if (!rbs[i]) continue;
        const Vec2 rest = restOffsets[i];
        // Turns the rest offset by minus bodyAngle. For a group turned +90 degrees, c is 0 and s
        // is -1, so rest (1, 0) becomes (0, 1).
        targetPositions[i] = center + Vec2(rest.x * c + rest.y * s, -rest.x * s + rest.y * c);
        if (joints[i]) joints[i]->SetConnectedAnchor(targetPositions[i]);
    }
}

Vec2 BodyCorrect::Center() const {
    Vec2 sum;
    int live = 0;
    for (const Ref<Rigidbody2D>& rb : rbs) {
        if (!rb) continue;
        sum += rb->position();
        ++live;
    }
    return live ? sum / static_cast<float>(live) : center;
}

void BodyCorrect::Reflect(TypeBuilder<BodyCorrect>& t) { t.Field("rbs", &BodyCorrect::rbs); }
