#pragma once
// HingeJointConnector (authoring): welds its object to every body whose collider lies within
// radius of it and that is not a sibling of it, with hinges locked at 0 degrees.
#include <vector>

#include "game/toolkit/joints/Buildable.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/HingeJoint2D.h"

class HingeJointConnector : public engine::Behaviour, public Buildable {
public:
    float radius = 1.3f;                                      /// Search radius, world units.
    std::vector<engine::Ref<engine::HingeJoint2D>> joints;    /// The joints the last build made.

    void BuildObject() override;  // Clear, then createJoints
    void Clear();                 // every hinge on this object and below it goes at once
    void createJoints();          // one locked hinge per collider in reach, siblings and its own first collider skipped

    static void Reflect(engine::TypeBuilder<HingeJointConnector>& t);
};
