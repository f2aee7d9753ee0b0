#include "platform/physics/Collider.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
uint64_t nextCreationOrder = 0;
}  // namespace

// Room for the usual one shape, made with the collider: a pooled drop built for the first time
// in play then allocates nothing.
Collider::Collider() : creationOrder_(++nextCreationOrder) { fixtures_.reserve(1); }

Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderChanged(*this);
}

int Collider::layer() const { return sceneObject().layer(); }

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // Contacts of the old kind end with their exits; the new kind begins from scratch.
    if (PhysicsWorld* world = world_) {
        world->RemoveCollider(*this);
        world->AddCollider(*this);
    }
}

void Collider::SetDensity(float density) {
    if (!(density >= 0)) throw std::invalid_argument("density of " + DebugName() + " must be >= 0, not " + std::to_string(density));
    density_ = density;
    ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial2D material) {
    if (!(material.friction >= 0) || !(material.bounciness >= 0))
        throw std::invalid_argument("material of " + DebugName() + ": friction and bounciness must be >= 0");
    material_ = material;
    ShapeChanged();
}

bool Collider::Ignores(const Collider& other) const {
    for (const Ref<Collider>& r : ignored_)
        if (r.id() == other.id()) return true;
    return false;
}

}  // namespace engine
