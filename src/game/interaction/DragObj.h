#pragma once
// Moves a body rigidly with the finger, without the drag controller: a press on its collider
// keeps the offset between the finger and the body, and while the press is held the body is
// moved by physics to the finger less that offset, with its motion cancelled.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody2D;
}  // namespace engine

class DragObj : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> rb;  /// Its body; its own object's when not set.
    engine::Ref<engine::Collider> col;    /// Its collider; its own object's when not set.
    engine::Vec2 offset;                  /// Finger minus body position at the press, world.

    void Awake() override;          // takes rb and col from its own object when unset
    void OnPointerDown() override;  // keeps the grab offset
    void OnPointerDrag() override;  // follows the finger

    static void Reflect(engine::TypeBuilder<DragObj>& t);

private:
    static bool PointerWorld(engine::Vec2& world);  // false without a camera
};
