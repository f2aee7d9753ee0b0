#pragma once
// StringLineRenderer: draws a string through a chain of bodies: every physics step, point i of the
// line renderer on its object goes to body i.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"

namespace Game::Items {

class StringLineRenderer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Rigidbody2D>> points;  /// The chain, in order along the string.
    engine::Ref<engine::LineRenderer> lineRenderer;         // the line on this object

    void Awake() override;        // takes the line and gives it one point per body
    void FixedUpdate() override;  // the line through the bodies

    static void Reflect(engine::TypeBuilder<StringLineRenderer>& t);
};

}  // namespace Game::Items
