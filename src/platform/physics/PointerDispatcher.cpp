/*
 * Sends each pointer event to one collider's components. Press gathers the colliders under the
 * point that the mask lets through and holds the one with the largest order value; Drag and
 * Release then address that held collider whatever lies under the pointer by then.
 */
#include "platform/physics/PointerDispatcher.h"

#include "platform/physics/CallListeners.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/WorldQuery.h"

namespace engine {

PointerDispatcher::PointerDispatcher(PhysicsWorld& world)
    : world_(world),
      order_([](const Collider& c) { return static_cast<int64_t>(c.creationOrder()); }),
      mask_(Physics2D::DefaultRaycastLayers) {}

void PointerDispatcher::SetDrawOrder(DrawOrder order) { order_ = std::move(order); }

void PointerDispatcher::SetMask(LayerMask mask) { mask_ = mask; }

void PointerDispatcher::Press(Vec2 world) {
    position_ = world;
    Collider* top = nullptr;
    int64_t topOrder = 0;
    for (Collider* c : WorldQuery(world_).OverlapPointAll(world, mask_)) {
        const int64_t order = order_(*c);
        // Only a strictly larger order replaces the choice, so orders 3, 7, 7 pick the second
        // collider.
        if (!top || order > topOrder) {
            top = c;
            topOrder = order;
        }
    }
    // A press that hits nothing stores null and so ends an earlier hold.
    pressed_ = top;
    if (top) CallListeners(top->sceneObject(), "OnPointerDown", [](Component& c) { c.OnPointerDown(); });
}

void PointerDispatcher::Drag(Vec2 world) {
    position_ = world;
    if (Collider* c = pressed_.get())
        CallListeners(c->sceneObject(), "OnPointerDrag", [](Component& component) { component.OnPointerDrag(); });
}

void PointerDispatcher::Release() {
    Collider* c = pressed_.get();
    // Cleared before the callbacks, so an OnPointerUp handler that asks pressed() gets null.
    pressed_ = nullptr;
    if (c) CallListeners(c->sceneObject(), "OnPointerUp", [](Component& component) { component.OnPointerUp(); });
}

}  // namespace engine
