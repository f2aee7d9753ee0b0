#pragma once
// Pointer presses on colliders: a press goes to the topmost collider under the pointer, and its
// object's components get OnPointerDown, then OnPointerDrag for each drag while it is held, and
// OnPointerUp at the release wherever the pointer is then. Fed by the input side, one call per
// pointer event.
#include <cstdint>
#include <functional>

#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace engine {

class Collider;
class PhysicsWorld;

class PointerDispatcher {
public:
    using DrawOrder = std::function<int64_t(const Collider&)>;  // larger is drawn on top

    explicit PointerDispatcher(PhysicsWorld& world);

    void SetDrawOrder(DrawOrder order);  // default: the most recently created collider is on top
    void SetMask(LayerMask mask);        // layers a press can hit; default all but "Ignore Raycast"
    void Press(Vec2 world);              // picks the topmost collider under the point
    void Drag(Vec2 world);               // the pointer moved while held
    void Release();                      // the pointer went up
    Collider* pressed() const { return pressed_.get(); }  // null when nothing is held
    Vec2 pointerPosition() const { return position_; }    // world, as last pressed or dragged

private:
    PhysicsWorld& world_;
    DrawOrder order_;
    LayerMask mask_;
    Ref<Collider> pressed_;
    Vec2 position_;
};

}  // namespace engine
