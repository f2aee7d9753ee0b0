// The physics world's colliders: adding, removing and rebuilding their fixtures on their body.
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/physics/CallListeners.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/internal/PhysicsWorldInternals.h"

namespace engine {

void PhysicsWorld::AddCollider(Collider& c) {
    Watch(c.sceneObject()).colliders.push_back(&c);
    c.world_ = this;
    colliders_.push_back(&c);
    QueueCollider(c, kWorkShape);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    // Taken before body_ is cleared, because ending the collider's pairs at the bottom still needs
    // to know which body it belonged to.
    Ref<Rigidbody2D> formerBody(c.body_);
    DestroyFixtures(c);
    if (c.body_) EraseValue(c.body_->colliders_, &c);
    c.body_ = nullptr;
    c.host_ = nullptr;
    EraseValue(colliders_, &c);
    if (c.pending_) EraseValue(dirtyColliders_, &c);
    c.pending_ = 0;
    Unwatch(c.sceneObject(), nullptr, &c);
    c.world_ = nullptr;
    contacts_.EndPairsOf(c, formerBody);
}

void PhysicsWorld::ColliderChanged(Collider& c) { QueueCollider(c, kWorkShape); }

// A nonzero pending_ means the collider is already in the queue, so further work only adds its
// bits.
void PhysicsWorld::QueueCollider(Collider& c, uint32_t work) {
    if (!c.pending_) dirtyColliders_.push_back(&c);
    c.pending_ |= work;
}

// The search starts at the object itself. A body without a Box2D body is passed over, so its
// colliders go to the next one up, or to the static world on null.
Rigidbody2D* PhysicsWorld::NearestBody(const SceneObject& object) const {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && rb->body_) return rb;
    return nullptr;
}

void PhysicsWorld::SyncCollider(Collider& c, uint32_t work) {
    const Affine2& objectToWorld = c.sceneObject().worldMatrix();
    Rigidbody2D* body = NearestBody(c.sceneObject());
    b2Body* host = body ? body->body_ : ground_;
    const Affine2 toBody = PoseOf(host).Inverse() * objectToWorld;
    // Pose work has no bit test, since this comparison covers it. A body at x 10 with a collider
    // at x 12 gives an offset of 2; move both by 5 and it is still 2, so the fixtures stay.
    if (host != c.host_ || (work & kWorkShape) || !Near(toBody, c.builtToBody_)) {
        Rebuild(c, body, host, toBody);
        return;
    }
    if (work & kWorkLayer) Refilter(c);
}

void PhysicsWorld::Rebuild(Collider& c, Rigidbody2D* body, b2Body* host, const Affine2& toBody) {
    // Must run while host_ and body_ still name the old owner, which holds the fixtures and needs
    // its mass recomputed.
    DestroyFixtures(c);
    if (c.body_ != body) {
        if (c.body_) EraseValue(c.body_->colliders_, &c);
        if (body) body->colliders_.push_back(&c);
        c.body_ = body;
    }
    c.host_ = host;
    c.builtToBody_ = toBody;
    shapes_.Reset(toBody);  // one builder for every rebuild, so re-made drops allocate nothing
    c.BuildShapes(shapes_);
    for (const ShapeBuilder::Piece& piece : shapes_.pieces()) {
        b2FixtureDef def;
        def.shape = piece.isCircle ? static_cast<const b2Shape*>(&piece.circle) : &piece.polygon;
        def.density = c.density_ * piece.densityScale;
        def.friction = c.material_.friction;
        def.restitution = c.material_.bounciness;
        def.isSensor = c.isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        // Box2D clones the shape, so the shared builder can be reset for the next collider.
        c.fixtures_.push_back(host->CreateFixture(&def));
    }
    if (body) {
        QueueMass(*body);
        if (body->type_ != RigidbodyType2D::Static) host->SetAwake(true);
    }
}

void PhysicsWorld::DestroyFixtures(Collider& c) {
    for (b2Fixture* f : c.fixtures_) c.host_->DestroyFixture(f);
    c.fixtures_.clear();
    // Colliders on the static world have no body_, and so no mass to update.
    if (c.body_ && c.body_->body_) QueueMass(*c.body_);
}

}  // namespace engine
