#pragma once
// SoftSurfaceCircle: the skin of a ring of circle bodies held by SpringConnector springs. Every
// frame it moves each point of a closed spline shape out from its body's centre to just inside
// the circle's edge, with tangents along the ring. The ring runs clockwise and its bodies are
// direct children of the skin's object. Baking refills the ring and rebuilds every spring below.
#include <vector>

#include "game/toolkit/joints/Buildable.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteShape.h"

class SoftSurfaceCircle : public engine::Behaviour, public Buildable {
public:
    static constexpr float splineOffset = 0.5f;  // extra outward offset of a refused point's retry

    float borderThickness = 0.12f;               /// How far inside each circle's edge the skin runs.
    float splineRatio = 0.25f;                   /// Tangent length as a share of the distance to the neighbour.
    float maxSpline = 0.5f;                      /// Longest tangent.
    std::vector<engine::Ref<engine::CircleCollider2D>> points;  /// The ring in order; spline point i follows points[i].
    engine::Ref<engine::SpriteShape> ssc;        /// The skin; without it nothing is drawn.

    // Run time.
    engine::Vec2 vertex, towardInside, lt, newRt, dir;
    float radius = 0, distLeft = 0, distRight = 0;

    void Awake() override;        // a skin without one spline point per body gets them, then the first outline
    void LateUpdate() override;   // the outline, after the frame's physics and dragging

    void UpdateOutline();
    void Build();                 // authoring: points := every circle below; Clear and createJoints on every SpringConnector below
    void BuildObject() override { Build(); }

    static void Reflect(engine::TypeBuilder<SoftSurfaceCircle>& t);
};
