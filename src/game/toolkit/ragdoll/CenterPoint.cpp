/*
 * Averages the positions of the points that still exist and moves its object there.
 */
#include "game/toolkit/ragdoll/CenterPoint.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

void CenterPoint::Update() {
    Vec3 sum;
    int live = 0;
    for (const Ref<SceneObject>& point : points) {
        if (!point) continue;
        sum += point->position();
        ++live;
    }
    // With no points left the object stays where it last was.
    if (live == 0) return;
    center = sum / static_cast<float>(live);
    sceneObject().SetPosition(center);
}

void CenterPoint::Reflect(TypeBuilder<CenterPoint>& t) { t.Field("points", &CenterPoint::points); }
