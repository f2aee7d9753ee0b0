#pragma once
// IgnoreLimiter: when it starts, hands `cols` to the play controller, which lets them pass
// through the stage walls, so they may leave the screen.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

class IgnoreLimiter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Collider>> cols;  /// Colliders free to leave the screen.

    void Start() override;  // through the play controller, when there is one

    static void Reflect(engine::TypeBuilder<IgnoreLimiter>& t);
};
