#pragma once
// FishingString: a string through a chain of bodies, like StringLineRenderer, whose bodies hang
// from a point one unit above their centre of mass, so the chain dangles like a fishing line.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"

class FishingString : public engine::Behaviour {
public:
    static constexpr engine::Vec2 kCenterOfMass{0, -1};  // in each body's own space

    std::vector<engine::Ref<engine::Rigidbody2D>> points;  /// The chain, in order along the string.
    engine::Ref<engine::LineRenderer> line;                 // the line on this object

    void Awake() override;        // takes the line and gives it one point per body
    void Start() override;        // every body's centre of mass one unit below its origin
    void FixedUpdate() override;  // the line through the bodies

    static void Reflect(engine::TypeBuilder<FishingString>& t);
};
