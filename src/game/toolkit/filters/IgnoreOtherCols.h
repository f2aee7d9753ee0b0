#pragma once
// IgnoreOtherCols: when it starts, each collider of otherCols passes through selfCol (when set)
// and through every collider of selfCols.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

class IgnoreOtherCols : public engine::Behaviour {
public:
    engine::Ref<engine::Collider> selfCol;                 /// Optional.
    std::vector<engine::Ref<engine::Collider>> selfCols;   /// Colliders of this side.
    std::vector<engine::Ref<engine::Collider>> otherCols;  /// Colliders of the other side.

    void Start() override;  // the pairs are ignored

    static void Reflect(engine::TypeBuilder<IgnoreOtherCols>& t);
};
