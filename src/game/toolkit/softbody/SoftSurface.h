#pragma once
// SoftSurface: the skin of a ring of capsule bodies. Every frame it moves each point of a closed
// spline shape out from its body's centre, along the ring's outward normal, to just inside the
// capsule's outer edge, with tangents along the ring, so the ring draws as one smooth soft thing.
// The ring runs counter-clockwise and its bodies are direct children of the skin's object.
#include <vector>

#include "game/toolkit/joints/Buildable.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/render/SpriteShape.h"

class SoftSurface : public engine::Behaviour, public Buildable {
public:
    static constexpr float splineOffset = 0.5f;  // extra outward offset of a refused point's retry

    float borderThickness = 0.12f;               /// How far inside each body's outer edge the skin runs.
    float maxSplineDist = 0.5f;                  /// Longest tangent.
    bool autoGetCols = true;                     /// Baking refills points with every capsule on the object and below.
    std::vector<engine::Ref<engine::CapsuleCollider2D>> points;  /// The ring in order; spline point i follows points[i].
    engine::Ref<engine::SpriteShape> ssc;        /// The skin; without it nothing is drawn.

    // Run time.
    bool disappearing = false;
    engine::Vec2 vertex, towardInside, lt, newRt, dir;
    float radius = 0, distLeft = 0, distRight = 0;

    void Awake() override;       // a skin without one spline point per body gets them, then the first outline
    void LateUpdate() override;  // the outline, after the frame's physics and dragging
    void BuildObject() override;  // authoring: refills points when autoGetCols

    void UpdateOutline();        // absent entries keep their spline point where it was
    void _disappear();           // fades the skin out over a second, then switches the object off

    static void Reflect(engine::TypeBuilder<SoftSurface>& t);

private:
    engine::Routine Disappear();
};
