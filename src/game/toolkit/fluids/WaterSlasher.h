#pragma once
// WaterSlasher: bodies that cut through water push the drops they sweep. Every physics step each
// point sweeps a circle from where it was to where it is; the first drop hit gets a vertical push
// that grows with the cut's speed, and a fast cut fires slashEvt now and then (0.3 to 1 s apart).
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/Rigidbody2D.h"

class WaterSlasher : public engine::Behaviour {
public:
    static constexpr float kEventGapMin = 0.3f;  // seconds between slash events, at least
    static constexpr float kEventGapMax = 1;     // and at most

    engine::LayerMask waterLM;                            /// Layers of the drops.
    float pointRad = 0.1f;                                /// Radius of the swept circle, world units.
    float force = 1;                                      /// Scales the push.
    float minVelEvt = 1;                                  /// Cut speed, world units per second, needed for slashEvt.
    std::vector<engine::Ref<engine::Rigidbody2D>> points; /// The bodies that cut.
    engine::Event slashEvt;                               /// A fast cut hit water.

    std::vector<engine::Vec2> oldPositions;  // each point's position at the last step
    engine::Vec2 deltaPos;
    float deltaTime = 0;
    float deltaDist = 0;
    float slashVel = 0;
    float slashEvtTime = 0;                  // game time before which no slash event fires
    engine::RaycastHit2D waterHit;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<WaterSlasher>& t);
};
