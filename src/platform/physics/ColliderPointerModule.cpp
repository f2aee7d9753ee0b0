/*
 * Feeds the primary pointer to a dispatcher in world coordinates: a press or a drag first, then a
 * release. The dispatcher gets its ranking function at construction, which packs three sort keys
 * into one integer. Without a main camera nothing is sent that frame, not even a release.
 */
#include "platform/physics/ColliderPointerModule.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderable.h"

namespace engine {

namespace {
// Sorting layer, then sorting order of the nearest drawing on or above the collider's object;
// the collider's creation order breaks ties, newest on top.
int64_t DrawOrder(const Collider& collider) {
    int64_t layer = 0, order = 0;
    if (const Renderable* drawing = collider.sceneObject().GetComponentInParent<Renderable>()) {
        RenderModule* render = RenderModule::Current();
        layer = render ? render->SortingLayerIndex(drawing->sortingLayerName) : 0;
        order = drawing->sortingOrder;
    }
    // Each key has its own range: creation order modulo 2^20 at the bottom, then sorting order
    // shifted up by 2^31 so that negatives stay in order, then the layer. Layer 1 with order -5
    // thus beats layer 0 with order 1000.
    constexpr int64_t kOrderSpan = int64_t{1} << 32, kCreationSpan = int64_t{1} << 20;
    return (layer * kOrderSpan + (order + kOrderSpan / 2)) * kCreationSpan +
           static_cast<int64_t>(collider.creationOrder() % kCreationSpan);
}
}  // namespace

ColliderPointerModule::ColliderPointerModule(PhysicsWorld& world) : dispatcher_(world) {
    dispatcher_.SetDrawOrder(DrawOrder);
}

void ColliderPointerModule::DeliverPointerEvents() {
    Camera* camera = Camera::main();
    if (!camera) return;
    Vec2 world = camera->ScreenToWorldPoint(Input::pointerPosition());
    if (Input::pointerDown()) dispatcher_.Press(world);
    else if (Input::pointerHeld() && dispatcher_.pressed()) dispatcher_.Drag(world);
    // Not an else branch: a tap that goes down and up within one frame still gets its release
    // after its press.
    if (Input::pointerUp()) dispatcher_.Release();
}

}  // namespace engine
