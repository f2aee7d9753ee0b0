/*
 * Mirrors scene objects into a Box2D world and copies the simulated poses back. Changes reported
 * on watched objects touch no Box2D state at once; they set pending flags and fill queues, which
 * Sync drains in the order teleports, colliders, masses, joints, because each stage reads what the
 * earlier ones settled. Bodies, colliders and joints hold raw Box2D pointers, so they are detached
 * here before Box2D frees what they point to. While writingBack_ is set, pose writes made by the
 * world itself are not taken for moves made by code.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/physics/CallListeners.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/internal/PhysicsWorldInternals.h"

namespace engine {

namespace {
// Room for the watch entries of bodies that come and go in play (a drop stream's pool), so
// keeping one for reuse does not grow the list in a frame.
constexpr size_t kSpareWatches = 256;
}  // namespace

// Members are initialised in declaration order, settings_ first, so the filter and the Box2D world
// can read from it once the argument has been moved in.
PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(std::move(settings)), filter_(settings_.layers), world_(std::make_unique<b2World>(ToB2(settings_.gravity))) {
    world_->SetContinuousPhysics(settings_.continuousCollision);
    spareWatches_.reserve(kSpareWatches);
    // Box2D keeps bare pointers to the filter and the listener. Both are declared before world_
    // and so are destroyed after it; keep that order in the header.
    world_->SetContactFilter(&filter_);
    world_->SetContactListener(&contacts_);
    // A default body definition is a static body at the origin with no rotation, so a point local
    // to ground_ is also a world point. ApplyFreeze relies on this for its anchors.
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(const Runtime& runtime) {
    if (auto* world = runtime.FindModule<PhysicsWorld>()) return *world;
    throw std::logic_error("the runtime has no PhysicsWorld: call Runtime::AddModule<PhysicsWorld>() first");
}

PhysicsWorld& PhysicsWorld::Current() { return Of(Runtime::Current()); }

// ---- settings and filtering ----

void PhysicsWorld::SetGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(ToB2(gravity));
    // Box2D does not integrate sleeping bodies, so a resting body would ignore the new gravity
    // until something else woke it.
    for (Rigidbody2D* body : bodies_) body->WakeUp();
}

void PhysicsWorld::SetContinuousCollision(bool on) {
    settings_.continuousCollision = on;
    world_->SetContinuousPhysics(on);
}

void PhysicsWorld::SetLayerMatrix(const LayerCollisionMatrix& matrix) {
    settings_.layers = matrix;
    // Box2D asks the filter only when a pair is new or flagged. Pairs that already exist would
    // keep the old answer without this.
    for (Collider* c : colliders_) Refilter(*c);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    settings_.layers.SetCollides(layer1, layer2, !ignore);
    for (Collider* c : colliders_)
        if (c->layer() == layer1 || c->layer() == layer2) Refilter(*c);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !settings_.layers.Collides(layer1, layer2);
}

// Each collider holds a reference to the other, so the two lists must change together;
// GetIgnoreCollision asks only its first argument. The old entry is erased before a new one is
// added, so repeated calls leave one entry, and dead references are swept out on the way. With
// ignore false only the erasing remains.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    auto update = [ignore](Collider& self, const Collider& other) {
        std::erase_if(self.ignored_, [&](const Ref<Collider>& r) { return !r || r.id() == other.id(); });
        if (ignore) self.ignored_.emplace_back(const_cast<Collider*>(&other));
    };
    update(a, b);
    update(b, a);
    Refilter(a);
    Refilter(b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const { return a.Ignores(b); }

void PhysicsWorld::Refilter(Collider& collider) {
    for (b2Fixture* f : collider.fixtures_) f->Refilter();
}

// ---- the step ----

void PhysicsWorld::StepPhysics(float dt) {
    Sync();
    ApplyMoves(dt);
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    FinishMoves();
    WriteBack();
    ReadJoints(dt);
    contacts_.Dispatch();
    BreakJoints();
}

void PhysicsWorld::Sync() {
    // Bodies go before colliders because SyncCollider measures a collider against its body's Box2D
    // pose. With a stale body pose, a collider that merely travelled with its body would look
    // shifted and be rebuilt.
    for (Rigidbody2D* rb : teleports_) {
        rb->teleportPending_ = false;
        if (!rb->body_) continue;
        SceneObject& object = rb->sceneObject();
        const b2Vec2 position = ToB2(object.position().xy());
        const float angle = object.rotation() * Mathf::Deg2Rad;
        // A report may concern only scale or z, which the body does not hold. Skipping an equal
        // pose keeps such a change from waking the body.
        if (position != rb->body_->GetPosition() || angle != rb->body_->GetAngle()) {
            rb->body_->SetTransform(position, angle);
            if (rb->type_ != RigidbodyType2D::Static) rb->body_->SetAwake(true);
            // The freeze joint is anchored where the body used to be and would drag it back, so it
            // is made again at the new position.
            if (rb->freezeJoint_) ApplyFreeze(*rb);
        }
    }
    teleports_.clear();

    // The loop goes by index and rereads the size, so entries appended during the work are handled
    // too. pending_ is cleared before the work, so a change queued meanwhile gets an entry of its
    // own.
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
        Collider& c = *dirtyColliders_[i];
        const uint32_t work = c.pending_;
        c.pending_ = 0;
        SyncCollider(c, work);
    }
    dirtyColliders_.clear();

    const bool massChanged = !massQueue_.empty();
    for (Rigidbody2D* rb : massQueue_) {
        rb->massPending_ = false;
        if (rb->body_) ApplyMass(*rb);
    }
    massQueue_.clear();
    // Joints are refreshed once all masses are in, since one joint may connect two of the queued
    // bodies.
    if (massChanged)
        for (Joint* j : joints_)
            if (j->joint_) j->Refresh();

    // Joints come last because their anchors and the choice to build them depend on body poses and
    // types. One that cannot be built yet simply leaves the queue; AddBody queues every unbuilt
    // joint again.
    for (size_t i = 0; i < pendingJoints_.size(); ++i) {
        Joint& j = *pendingJoints_[i];
        j.pending_ = false;
        BuildJoint(j);
    }
    pendingJoints_.clear();
}

void PhysicsWorld::OnObjectChanged(SceneObject& object, uint32_t changes) {
    if (writingBack_) return;  // our own pose write-back
    auto it = watched_.find(&object);
    if (it == watched_.end()) return;
    Watched& w = it->second;
    if (changes & (kChangeTransform | kChangeHierarchy)) {
        if (Rigidbody2D* rb = w.body) {
            if (!rb->teleportPending_) {
                rb->teleportPending_ = true;
                teleports_.push_back(rb);
            }
            // A new depth means the object was reparented, so the parents-first write order may no
            // longer hold. The sort waits for WriteBack, so many reparentings cost one sort.
            if (int depth = DepthOf(object); depth != rb->depth_) {
                rb->depth_ = depth;
                writeOrderDirty_ = true;
            }
        }
        for (Collider* c : w.colliders) QueueCollider(*c, kWorkPose);
    }
    if (changes & kChangeLayer)
        for (Collider* c : w.colliders) QueueCollider(*c, kWorkLayer);
}

// A body and the colliders on one object share a single entry, but each of them calls this once
// and must be matched by one Unwatch.
PhysicsWorld::Watched& PhysicsWorld::Watch(SceneObject& object) {
    object.Watch();
    object.worldMatrix();  // clean, so the next change is reported
    if (auto it = watched_.find(&object); it != watched_.end()) return it->second;
    if (spareWatches_.empty()) return watched_[&object];
    // The extracted map node is given a new key and put back, which needs no new node. Unwatch
    // stores only entries with no body and no colliders, so nothing carries over from the former
    // object.
    auto entry = std::move(spareWatches_.back());
    spareWatches_.pop_back();
    entry.key() = &object;
    return watched_.insert(std::move(entry)).position->second;
}

void PhysicsWorld::Unwatch(SceneObject& object, const Rigidbody2D* body, const Collider* collider) {
    object.Unwatch();
    auto it = watched_.find(&object);
    if (it == watched_.end()) return;
    if (body && it->second.body == body) it->second.body = nullptr;
    if (collider) EraseValue(it->second.colliders, collider);
    if (!it->second.body && it->second.colliders.empty()) spareWatches_.push_back(watched_.extract(it));
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    SceneObject& object = rb.sceneObject();
    // The check comes before anything is changed, so a throw leaves both the world and the
    // existing body as they were.
    if (auto it = watched_.find(&object); it != watched_.end() && it->second.body)
        throw std::logic_error(object.Path() + " already has a Rigidbody2D");
    Watch(object).body = &rb;
    rb.world_ = this;

    b2BodyDef def;
    def.type = ToB2(rb.type_);
    def.position = ToB2(object.position().xy());
    def.angle = object.rotation() * Mathf::Deg2Rad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.allowSleep = rb.sleepingAllowed_;
    def.fixedRotation = (rb.constraints_ & kFreezeRotation) != 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.order_ = nextBodyOrder_++;
    rb.depth_ = DepthOf(object);
    bodies_.push_back(&rb);
    // Kept sorted in place: a copy and a sort per spawned drop would cost a frame's allocations.
    writeOrder_.insert(std::upper_bound(writeOrder_.begin(), writeOrder_.end(), &rb, WritesBefore), &rb);
    ApplyFreeze(rb);
    QueueMass(rb);

    // Colliders on this object and below now belong to it, or to a nearer body below.
    object.VisitDepthFirst([this](SceneObject& o) {
        // Pose work is enough here, because SyncCollider rebuilds whenever the host body differs
        // from the one the fixtures were built on.
        for (const auto& component : o.components())
            if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->world_) QueueCollider(*c, kWorkPose);
    });
    for (Joint* j : joints_)
        if (!j->joint_) QueueJoint(*j);
}

// Box2D's DestroyBody also frees the body's joints and fixtures, which would leave dangling
// pointers in Joint, freezeJoint_ and the colliders. They are therefore taken down first, and the
// joints and colliders are queued to find a new place. The queues are purged last, because
// DestroyFixtures puts this body into massQueue_ on the way.
void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    for (Joint* j : joints_)
        if (j->joint_ && (j->ownBody_ == &rb || j->builtConnected_ == &rb)) {
            DestroyJoint(*j);
            QueueJoint(*j);
        }
    if (rb.freezeJoint_) {
        world_->DestroyJoint(rb.freezeJoint_);
        rb.freezeJoint_ = nullptr;
    }
    for (Collider* c : rb.colliders_) {
        DestroyFixtures(*c);
        c->body_ = nullptr;
        c->host_ = nullptr;
        QueueCollider(*c, kWorkPose);  // to the next body up, or the static world
    }
    rb.colliders_.clear();
    // The velocities are saved so that AddBody can start the next Box2D body with them, and the
    // motion survives being switched off and on.
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * Mathf::Rad2Deg;
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;

    EraseValue(bodies_, &rb);
    EraseValue(writeOrder_, &rb);
    EraseValue(teleports_, &rb);
    EraseValue(massQueue_, &rb);
    EraseValue(moves_, &rb);
    rb.teleportPending_ = rb.massPending_ = rb.moveQueued_ = rb.movePosition_ = rb.moveRotation_ = false;
    Unwatch(rb.sceneObject(), &rb, nullptr);
    rb.world_ = nullptr;
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
    rb.body_->SetType(ToB2(rb.type_));
    ApplyFreeze(rb);
    MassSettingsChanged(rb);
    // BuildJoint refuses a pair without a dynamic side, so a type change can make a joint possible
    // or impossible. The test uses the configured bodies, not the built ones, so that joints still
    // unbuilt are tried again too.
    for (Joint* j : joints_)
        if (j->attachedRigidbody() == &rb || j->connectedBody_.get() == &rb) RebuildJoint(*j);
}

// Can be called again at any time: the old freeze joint goes first, and a new one is made only for
// a dynamic body with a frozen axis.
void PhysicsWorld::ApplyFreeze(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (rb.freezeJoint_) {
        world_->DestroyJoint(rb.freezeJoint_);
        rb.freezeJoint_ = nullptr;
    }
    if (body->IsFixedRotation() != ((rb.constraints_ & kFreezeRotation) != 0)) {
        body->SetFixedRotation((rb.constraints_ & kFreezeRotation) != 0);  // resets the mass
        QueueMass(rb);
    }
    const uint32_t axes = rb.constraints_ & kFreezePosition;
    if (!axes || rb.type_ != RigidbodyType2D::Dynamic) return;
    // Box2D only knows fixed rotation, so a frozen axis is a joint to the static world; it keeps
    // colliding with the world's colliders.
    if (axes == kFreezePosition) {
        // A revolute joint pins the body's origin and leaves it free to turn; frozen rotation is
        // handled by the fixed rotation above.
        b2RevoluteJointDef def;
        def.Initialize(ground_, body, body->GetPosition());
        def.collideConnected = true;
        rb.freezeJoint_ = world_->CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        def.bodyA = ground_;
        def.bodyB = body;
        def.localAnchorA = body->GetPosition();
        def.localAnchorB.SetZero();
        // A wheel joint blocks movement across its axis, and with zero stiffness it lets the body
        // slide freely along it. Freezing X therefore takes the Y axis (0, 1).
        def.localAxisA = axes == kFreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
        def.stiffness = 0;
        def.damping = 0;
        def.collideConnected = true;
        rb.freezeJoint_ = world_->CreateJoint(&def);
    }
}

// Starts from the mass Box2D derives from the fixtures, then applies the body's own mass or
// centre. Inertia is moved to the centre of mass, scaled by the mass ratio, and moved back to the
// origin. With mass 2, centre (3, 0) and inertia 20, the part about the centre is 20 - 18 = 2; an
// own mass of 4 makes it 4, and a custom centre (1, 0) gives 4 + 4 = 8.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    if (rb.useAutoMass_ && !rb.customCenter_) return;
    b2MassData data;
    body->GetMassData(&data);  // inertia about the body origin
    float aboutCenter = data.I - data.mass * b2Dot(data.center, data.center);
    if (!rb.useAutoMass_) {
        aboutCenter = data.mass > 0 ? aboutCenter * rb.mass_ / data.mass : 0;
        data.mass = rb.mass_;
    }
    if (rb.customCenter_) data.center = ToB2(rb.center_);
    data.I = aboutCenter + data.mass * b2Dot(data.center, data.center);
    body->SetMassData(&data);
}

void PhysicsWorld::MassSettingsChanged(Rigidbody2D& rb) {
    ApplyMass(rb);
    for (Joint* j : joints_)
        if (j->joint_ && (j->ownBody_ == &rb || j->builtConnected_ == &rb)) j->Refresh();
}

// Creating or destroying fixtures can make Box2D recompute the mass from densities, losing custom
// values. Queuing lets ApplyMass put them back once per body, however many of its colliders
// changed.
void PhysicsWorld::QueueMass(Rigidbody2D& rb) {
    if (rb.massPending_) return;
    rb.massPending_ = true;
    massQueue_.push_back(&rb);
}

void PhysicsWorld::QueueMove(Rigidbody2D& rb) {
    if (rb.moveQueued_) return;
    rb.moveQueued_ = true;
    moves_.push_back(&rb);
}

void PhysicsWorld::Teleport(Rigidbody2D& rb, Vec2 position, float radians) {
    rb.body_->SetTransform(ToB2(position), radians);
    if (rb.type_ != RigidbodyType2D::Static) rb.body_->SetAwake(true);
    if (rb.freezeJoint_) ApplyFreeze(rb);
    // Without the flag this write would come back through OnObjectChanged and queue a second
    // teleport to the same place.
    writingBack_ = true;
    WritePose(rb);
    writingBack_ = false;
    // Clean what the write left dirty, bodies and colliders below included, so later moves are heard.
    rb.sceneObject().VisitDepthFirst([](SceneObject& o) { o.worldMatrix(); });
}

void PhysicsWorld::WritePose(Rigidbody2D& rb) {
    SceneObject& object = rb.sceneObject();
    const b2Vec2& p = rb.body_->GetPosition();
    object.SetPosition({p.x, p.y, object.position().z});
    object.SetRotation(rb.body_->GetAngle() * Mathf::Rad2Deg);
}

void PhysicsWorld::ApplyMoves(float dt) {
    for (Rigidbody2D* rb : moves_) {
        b2Body* body = rb->body_;
        // Box2D does not move static bodies by velocity, so they are placed directly; a part that
        // was not requested keeps its current value.
        if (rb->type_ == RigidbodyType2D::Static) {
            Teleport(*rb, rb->movePosition_ ? rb->moveTarget_ : FromB2(body->GetPosition()),
                     rb->moveRotation_ ? rb->moveAngle_ * Mathf::Deg2Rad : body->GetAngle());
            continue;
        }
        // The velocity that lands on the target after Box2D's gravity and damping for one step.
        const bool dynamic = rb->type_ == RigidbodyType2D::Dynamic;
        rb->velocityBeforeMove_ = FromB2(body->GetLinearVelocity());
        rb->angularVelocityBeforeMove_ = body->GetAngularVelocity();
        if (rb->movePosition_) {
            b2Vec2 v = (1.0f / dt) * (ToB2(rb->moveTarget_) - body->GetPosition());
            // Box2D adds gravity, then divides by 1 + dt * drag, so both are undone in reverse.
            // For 0.1 m upwards with dt 0.02, drag 0.5 and gravity -10, v is 5, then 1.01 * 5 +
            // 0.2 = 5.25; the step turns that into (5.25 - 0.2) / 1.01 = 5.
            if (dynamic) v = (1.0f + dt * rb->drag_) * v - (dt * rb->gravityScale_) * ToB2(settings_.gravity);
            body->SetLinearVelocity(v);
        }
        if (rb->moveRotation_ && !body->IsFixedRotation()) {
            float w = (rb->moveAngle_ * Mathf::Deg2Rad - body->GetAngle()) / dt;
            if (dynamic) w *= 1.0f + dt * rb->angularDrag_;
            body->SetAngularVelocity(w);
        }
        body->SetAwake(true);
    }
}

// Puts back the velocity from before the move, so the speed used to reach the target does not
// carry on after the step. Only the parts that ApplyMoves replaced are restored; the others keep
// what the step gave them.
void PhysicsWorld::FinishMoves() {
    for (Rigidbody2D* rb : moves_) {
        if (rb->type_ != RigidbodyType2D::Static) {
            if (rb->movePosition_) rb->body_->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
            if (rb->moveRotation_ && !rb->body_->IsFixedRotation()) rb->body_->SetAngularVelocity(rb->angularVelocityBeforeMove_);
        }
        rb->moveQueued_ = rb->movePosition_ = rb->moveRotation_ = false;
    }
    moves_.clear();
}

bool PhysicsWorld::WritesBefore(const Rigidbody2D* x, const Rigidbody2D* y) {
    return x->depth_ != y->depth_ ? x->depth_ < y->depth_ : x->order_ < y->order_;
}

void PhysicsWorld::WriteBack() {
    if (writeOrderDirty_) {
        // Writing a parent's pose moves the objects below it, so a child body must be written
        // after its parent to end up at its own simulated pose.
        std::sort(writeOrder_.begin(), writeOrder_.end(), WritesBefore);
        writeOrderDirty_ = false;
    }
    writingBack_ = true;
    for (Rigidbody2D* rb : writeOrder_) {
        if (rb->type_ == RigidbodyType2D::Static) continue;
        const bool awake = rb->body_->IsAwake();
        // The step in which a body falls asleep may still have moved it, so it gets one last
        // write. Awake in step 1 and asleep from step 2, it is written in steps 1 and 2 and
        // skipped from step 3.
        if (awake || rb->movedLastStep_) WritePose(*rb);
        rb->movedLastStep_ = awake;
    }
    writingBack_ = false;
    // The writes left these objects dirty without telling us; clean them so code that moves
    // them next is heard.
    for (Rigidbody2D* rb : bodies_) rb->sceneObject().worldMatrix();
    for (Collider* c : colliders_) c->sceneObject().worldMatrix();
}

}  // namespace engine
