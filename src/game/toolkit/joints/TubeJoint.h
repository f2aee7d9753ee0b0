#pragma once
// TubeJoint (authoring): ties a link of a chain (siblings under one parent) to the nearest
// collider beyond its own neighbours with one soft spring: found by a circle around it, or by a
// sweep along its up axis. Links within distanceId places of it, by sibling index, never count.
#include "game/toolkit/joints/Buildable.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/SpringJoint2D.h"

class TubeJoint : public engine::Behaviour, public Buildable {
public:
    static constexpr float kSweepRadius = 0.2f;  // of the circle swept by a raycastScan, world units

    bool sameParent = false;                     /// Also accept links of its own chain far enough along it.
    bool raycastScan = false;                    /// Sweep along the up axis instead of searching a circle.
    float radius = 2;                            /// Search radius, or sweep length, world units.
    int distanceId = 3;                          /// Chain neighbours on each side that are never connected.
    float dampingRatio = 1;                      /// Spring damping ratio.
    float frequency = 10;                        /// Spring frequency, Hz.
    engine::LayerMask connectLM;                 /// Layers searched.
    engine::Ref<engine::SpringJoint2D> joint;    /// The joint the last build made.
    engine::Color gizmosColor{0, 0, 1, 0.2f};    /// Colour of the search circle in a level editor.

    void BuildObject() override;  // the old joint goes at once; then one new joint, or none

    static void Reflect(engine::TypeBuilder<TubeJoint>& t);

private:
    const engine::Collider* PickBySweep(const engine::Collider* own) const;
    const engine::Collider* PickByCircle(const engine::Collider* own) const;
    bool FarAlongChain(const engine::Collider& other) const;  // sibling indexes more than distanceId apart
};
