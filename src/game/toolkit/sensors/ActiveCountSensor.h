#pragma once
// ActiveCountSensor: every physics step, fires onComplete while at least `target` of the
// watched objects are switched on themselves (their parents do not matter). There is no
// once-only guard, so its targets must tolerate repeated calls.
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Game {

class ActiveCountSensor : public engine::Behaviour {
public:
    int target = 3;                                          /// Active objects needed.
    engine::Event onComplete;                                /// Enough are active, every physics step.
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;  /// The watched objects; destroyed ones are skipped.

    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<ActiveCountSensor>& t);
};

}  // namespace Game
