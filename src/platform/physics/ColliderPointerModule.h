#pragma once
// Feeds the primary pointer to the colliders: a press picks the topmost collider under the
// finger (the one whose drawing is on top, else the newest), which then gets OnPointerDrag
// while held and OnPointerUp on release. Runs at the frame's pointer stage.
#include <optional>

#include "platform/core/RuntimeModule.h"
#include "platform/physics/PointerDispatcher.h"

namespace engine {

class PhysicsWorld;

class ColliderPointerModule final : public RuntimeModule {
public:
    explicit ColliderPointerModule(PhysicsWorld& world);
    void DeliverPointerEvents() override;

private:
    PointerDispatcher dispatcher_;
};

}  // namespace engine
