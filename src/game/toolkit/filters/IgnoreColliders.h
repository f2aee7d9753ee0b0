#pragma once
// IgnoreColliders: when it starts, every two colliders on its object and below it (on the
// objects active then) pass through each other.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

class IgnoreColliders : public engine::Behaviour {
public:
    void Start() override;  // the pairs are ignored

    /// Ignores every pair (i, j) with i any collider but the last; a collider is not paired with itself.
    static void IgnoreEachOther(const std::vector<engine::Ref<engine::Collider>>& cols);
};
