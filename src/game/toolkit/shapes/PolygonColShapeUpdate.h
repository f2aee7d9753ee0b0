#pragma once
// PolygonColShapeUpdate: a trigger polygon collider whose only path follows scene points every
// frame. The path is in world space, so the collider's object sits at the origin, unrotated and
// unscaled.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"

class PolygonColShapeUpdate : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> points;  /// The path's points in order.

    // Run time.
    engine::Ref<engine::PolygonCollider2D> col;   // added when the object has none
    std::vector<engine::Vec2> pointPositions;     // one per point

    void Start() override;   // takes or adds the collider, makes it a trigger with a path of the points
    void Update() override;  // the path := the points' world positions, rebuilt only when they moved

    static void Reflect(engine::TypeBuilder<PolygonColShapeUpdate>& t);

private:
    bool ReadPoints();  // true when a point moved
};
