#pragma once
// Collider: the base of the 2D shapes. A collider belongs to the nearest Rigidbody2D on its object
// or above it; without one it sits on the static world. It collides on its own object's layer, and
// the object's scale applies. A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of
// pushing back; a solid collider reports contacts (OnCollisionEnter/Stay/Exit).
//
// Switching a collider off, or switching off or destroying its object, ends its contacts at once:
// the other side's components get their exit callbacks then, and so do the collider's own
// object's components while they are still active.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

template <class T>
class TypeBuilder;

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

class Collider : public Behaviour {
public:
    static void Reflect(TypeBuilder<Collider>& t);  // content fields and event methods
    ~Collider() override;

    Vec2 offset() const { return offset_; }                 // object space
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);                        // ends its contacts, then it starts over as the new kind
    float density() const { return density_; }              // kg/m², when the body's mass comes from its shapes
    void SetDensity(float density);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(PhysicsMaterial2D material);
    int layer() const;                                      // its object's layer
    Rigidbody2D* attachedRigidbody() const { return body_; }  // null on the static world or while off
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }  // its Box2D shapes; rebuilt on change
    uint64_t creationOrder() const { return creationOrder_; }              // increases with every collider made

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    void ShapeChanged();  // subclasses call this when their geometry changes
    virtual void BuildShapes(ShapeBuilder& builder) const = 0;

private:
    friend class PhysicsWorld;
    friend class CollisionFilter;

    bool Ignores(const Collider& other) const;

    Vec2 offset_;
    bool isTrigger_ = false;
    float density_ = 1;
    PhysicsMaterial2D material_;
    uint64_t creationOrder_;

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* body_ = nullptr;   // the body it is attached to; null on the static world
    b2Body* host_ = nullptr;        // the Box2D body holding its fixtures; null before it is built
    std::vector<b2Fixture*> fixtures_;
    Affine2 builtToBody_;           // the object-to-body map the fixtures were built with
    uint32_t pending_ = 0;          // work queued with the world
    std::vector<Ref<Collider>> ignored_;
};

}  // namespace engine
