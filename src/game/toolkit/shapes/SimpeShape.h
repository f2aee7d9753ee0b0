#pragma once
// SimpeShape: a closed outline drawn through scene points. Every frame each point of a spline
// shape goes `outlineThickness` outside its scene point, with tangents along the ring. The
// spline is in world space, so the shape's object sits at the origin, unrotated and unscaled.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteShape.h"

class SimpeShape : public engine::Behaviour {
public:
    static constexpr float splineOffset = 0.5f;  // extra offset of a refused point's retry

    float outlineThickness = 0;                   /// How far outside the points the outline runs.
    float maxSplineDist = 0.5f;                   /// Longest tangent.
    engine::Ref<engine::SpriteShape> ssc;         /// The drawn shape.
    std::vector<engine::Ref<engine::SceneObject>> points;  /// The outline's points in order, a closed ring.

    // Run time.
    engine::Vec2 vertex, towardInside, lt, newRt, dir;
    float distLeft = 0, distRight = 0;

    void Awake() override;       // a shape without one spline point per scene point gets them, then the first outline
    void LateUpdate() override;  // the outline

    void UpdateOutline();

    static void Reflect(engine::TypeBuilder<SimpeShape>& t);
};
