/*
 * Turns pointer callbacks into physics moves: the press stores an offset, and each drag callback
 * subtracts it from the pointer's current world position.
 */
#include "game/interaction/DragObj.h"

#include "platform/content/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

using namespace engine;

void DragObj::Awake() {
    if (!rb) rb = GetComponent<Rigidbody2D>();
    if (!col) col = GetComponent<Collider>();
}

void DragObj::OnPointerDown() {
    Vec2 world;
    // A body at (1, 2) pressed at (1.5, 2) keeps (0.5, 0), so a drag from that same spot targets
    // (1, 2) and the body does not jump.
    if (rb && PointerWorld(world)) offset = world - rb->position();
}

void DragObj::OnPointerDrag() {
    Vec2 world;
    if (!rb || !PointerWorld(world)) return;
    rb->MovePosition(world - offset);
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
}

bool DragObj::PointerWorld(Vec2& world) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    world = camera->ScreenToWorldPoint(Input::pointerPosition());
    return true;
}

void DragObj::Reflect(TypeBuilder<DragObj>& t) {
    t.Field("rb", &DragObj::rb).Field("col", &DragObj::col).Field("offset", &DragObj::offset);
}
