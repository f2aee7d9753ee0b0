// The physics world's joints: building them on Box2D, reading their forces and breaking them.
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/core/Runtime.h"
#include "platform/physics/CallListeners.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/internal/PhysicsWorldInternals.h"

namespace engine {

void PhysicsWorld::AddJoint(Joint& j) {
    j.world_ = this;
    joints_.push_back(&j);
    QueueJoint(j);
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    DestroyJoint(j);
    EraseValue(joints_, &j);
    if (j.pending_) EraseValue(pendingJoints_, &j);
    j.pending_ = false;
    std::replace(broken_.begin(), broken_.end(), &j, static_cast<Joint*>(nullptr));
    j.world_ = nullptr;
    // Switched off, it acts on nothing; a stale force would read as a pull once it is back on.
    j.reactionForce_ = {};
    j.reactionTorque_ = 0;
}

void PhysicsWorld::QueueJoint(Joint& j) {
    if (j.pending_) return;
    j.pending_ = true;
    pendingJoints_.push_back(&j);
}

void PhysicsWorld::RebuildJoint(Joint& j) {
    DestroyJoint(j);
    QueueJoint(j);
}

void PhysicsWorld::BuildJoint(Joint& j) {
    if (j.joint_ || j.IsDestroyed()) return;
    Rigidbody2D* own = j.attachedRigidbody();
    if (!own) {
        if (!j.missingBodyReported_) Log::Error(j.DebugName() + " needs a Rigidbody2D on its object");
        j.missingBodyReported_ = true;
        return;
    }
    if (!own->body_) return;
    Rigidbody2D* connected = j.connectedBody_.get();
    if (j.connectedBody_.IsSet() && !connected) return;  // the connected body is gone: idle
    if (connected && !connected->body_) return;          // waits for it to be active
    if (connected == own) {
        if (!j.missingBodyReported_) Log::Error(j.DebugName() + " is connected to its own body");
        j.missingBodyReported_ = true;
        return;
    }
    b2Body* a = connected ? connected->body_ : ground_;
    // A joint moves nothing unless one side is dynamic, and Box2D's distance joint between two
    // such bodies turns their positions into NaN; it is built when one side becomes dynamic.
    if (a->GetType() != b2_dynamicBody && own->body_->GetType() != b2_dynamicBody) return;
    // Anchors are points of their objects, scale and mirroring included, as colliders are; the
    // world anchor (no connected body) is a world point.
    const Affine2 ownToBody = PoseOf(own->body_).Inverse() * own->sceneObject().worldMatrix();
    const Affine2 connectedToBody = connected ? PoseOf(a).Inverse() * connected->sceneObject().worldMatrix() : Affine2{};
    const Vec2 ownAnchor = ownToBody.TransformPoint(j.anchor_);
    if (j.autoConnectedAnchor_ && !j.built_) {
        const Vec2 onConnected = FromB2(a->GetLocalPoint(own->body_->GetWorldPoint(ToB2(ownAnchor))));
        j.connectedAnchor_ = connectedToBody.Inverse().TransformPoint(onConnected);
    }
    const Joint::Frame frame{a, own->body_, connectedToBody.TransformPoint(j.connectedAnchor_), ownAnchor};
    j.joint_ = j.Create(*world_, frame);
    j.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.ownBody_ = own;
    j.builtConnected_ = connected;
    j.built_ = true;
    j.reactionForce_ = {};
    j.reactionTorque_ = 0;
}

void PhysicsWorld::DestroyJoint(Joint& j) {
    if (!j.joint_) return;
    world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    j.ownBody_ = j.builtConnected_ = nullptr;
}

void PhysicsWorld::ReadJoints(float dt) {
    const float invDt = 1.0f / dt;
    for (Joint* j : joints_) {
        if (!j->joint_) continue;
        const b2Vec2 force = j->joint_->GetReactionForce(invDt);
        j->reactionForce_ = FromB2(force);
        j->reactionTorque_ = j->joint_->GetReactionTorque(invDt);
        if (force.Length() > j->breakForce_ || std::fabs(j->reactionTorque_) > j->breakTorque_) broken_.push_back(j);
    }
}

void PhysicsWorld::BreakJoints() {
    for (size_t i = 0; i < broken_.size(); ++i) {
        Joint* j = broken_[i];
        if (!j) continue;  // switched off by an earlier callback
        Ref<Joint> alive(j);
        DestroyJoint(*j);
        CallListeners(j->sceneObject(), "OnJointBreak", [j](Component& c) { c.OnJointBreak(*j); });
        if (Joint* still = alive.get()) Runtime::Current().Destroy(*still);
    }
    broken_.clear();
}

}  // namespace engine
