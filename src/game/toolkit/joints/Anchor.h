#pragma once
// Anchor (authoring): ties the nearest dynamic bodies around it to its own body with soft,
// zero-length springs, up to connectionCount of them, searching findRadius on connectLM.
#include <vector>

#include "game/toolkit/joints/Buildable.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/physics/SpringJoint2D.h"

class Anchor : public engine::Behaviour, public Buildable {
public:
    bool checkUncle = false;                           /// Only colliders whose object's grandparent is this object's parent.
    bool ignoreTrigger = true;                         /// Skip trigger colliders.
    engine::LayerMask connectLM;                       /// Layers searched.
    int connectionCount = 1;                           /// Joints to make.
    float findRadius = 2;                              /// Search radius, world units.
    float frequency = 5;                               /// Spring frequency of the joints, Hz.
    std::vector<engine::Ref<engine::SpringJoint2D>> joints;  /// The joints the last build made.

    void BuildObject() override;  // logs the search and what it found, then joins the nearest

    static void Reflect(engine::TypeBuilder<Anchor>& t);

private:
    bool Accepts(const engine::Collider& collider) const;  // by trigger and family; not by count
};
