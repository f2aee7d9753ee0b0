#pragma once
// The line of a string through a chain of bodies, shared by the string components.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"

namespace ChainLine {

/// The line renderer on the owner's object with one point per body; reported by name when missing.
engine::LineRenderer* Take(const engine::Component& owner, const std::vector<engine::Ref<engine::Rigidbody2D>>& bodies);

/// Point i := (position of body i, 0); a gone body leaves its point where it was.
void Follow(engine::LineRenderer* line, const std::vector<engine::Ref<engine::Rigidbody2D>>& bodies);

}  // namespace ChainLine
