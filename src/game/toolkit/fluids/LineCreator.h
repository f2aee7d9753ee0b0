#pragma once
// LineCreator (authoring): builds a closed chain of capsule links through the objects below its
// own object, one link per corner from that corner to the next (the last back to the first), each
// hinged rigidly to the one before and the first to the last. The links go under a "jounts" object
// beside the creator; ssc, when set, gets an outline inset by borderThickness inside the links.
#include <vector>

#include "game/toolkit/joints/Buildable.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/SpriteShape.h"

class LineCreator : public engine::Behaviour, public Buildable {
public:
    static constexpr float kLinkMass = 0.1f;  // kg

    float thickness = 0.75f;                                /// Thickness of each link, world units.
    float borderThickness = 0.12f;                          /// Inset of the outline, world units.
    engine::Ref<engine::SpriteShape> ssc;                   /// Optional outline.
    engine::Ref<engine::SceneObject> parent;                /// Holds the built links.
    std::vector<engine::Ref<engine::SceneObject>> points;   /// The chain's corners.
    std::vector<engine::Ref<engine::HingeJoint2D>> joints;  /// One per corner.

    void BuildObject() override { createJoints(); }
    void createJoints();  // the last build's links go at once; then the chain is built again

    static void Reflect(engine::TypeBuilder<LineCreator>& t);

private:
    void CollectPoints();
    engine::Rigidbody2D& BuildLink(int c, engine::Vec2 from, engine::Vec2 to, engine::Rigidbody2D* previous);
};
