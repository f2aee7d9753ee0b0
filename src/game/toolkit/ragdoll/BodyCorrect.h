#pragma once
// BodyCorrect: keeps a group of bodies in the formation they started in. Each body has a spring
// to a world point; every physics step that point is set to where the body would be if the group
// kept its rest shape, moved to the group's current centre and turned by its average turn. A
// group that only moves or turns rigidly is therefore not pulled at all.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"

class BodyCorrect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Rigidbody2D>> rbs;  /// The group; each has a spring to a world point on its object.

    engine::Vec2 center;                                // the group's average position
    std::vector<engine::Vec2> restOffsets;              // each body from the centre at the start
    std::vector<engine::Vec2> currentOffsets;           // each body from the centre now
    std::vector<engine::Vec2> targetPositions;          // where each spring pulls
    float bodyAngle = 0;                                // radians, minus the group's average turn since the start
    std::vector<engine::Ref<engine::SpringJoint2D>> joints;  // the spring of each body

    void Start() override;        // takes the springs and the rest formation
    void FixedUpdate() override;  // moves the springs' world ends

    static void Reflect(engine::TypeBuilder<BodyCorrect>& t);

private:
    engine::Vec2 Center() const;  // average position of the bodies still there
};
