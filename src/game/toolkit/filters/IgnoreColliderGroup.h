#pragma once
// IgnoreColliderGroup: when it starts, every two colliders of `cols` pass through each other.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

class IgnoreColliderGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Collider>> cols;  /// The group.

    void Start() override;  // the pairs are ignored

    static void Reflect(engine::TypeBuilder<IgnoreColliderGroup>& t);
};
