/*
 * Keeps the settings of a body in fields and mirrors them into the Box2D body while one exists.
 * Simple settings go straight to the body; type, mass, freezing, teleports and queued moves go
 * through the world. Pose and velocity getters read the body first and fall back to the object or
 * the stored field. Angles are degrees at this interface and radians in Box2D, so they are
 * converted at each crossing.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include <stdexcept>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::Rigidbody2D() { colliders_.reserve(1); }  // as Collider does for its shapes
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    // Uses the stored world_ rather than Current(), and does nothing when it is null.
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyTypeNumber(int type) {
    // Checked before the cast, so type_ cannot take a value outside the enum through this route.
    if (type < 0 || type > 2) throw std::invalid_argument("body type " + std::to_string(type) + " of " + DebugName() + " is not 0, 1 or 2");
    SetBodyType(static_cast<RigidbodyType2D>(type));
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (body_) world_->BodyTypeChanged(*this);
}

// Only the body knows the mass its shapes give. Without one, the stored mass_ is returned even
// when useAutoMass_ is on.
float Rigidbody2D::mass() const { return useAutoMass_ && body_ ? body_->GetMass() : mass_; }

void Rigidbody2D::SetMass(float kg) {
    // Negating kg > 0 also refuses NaN, which a test for kg <= 0 would let through.
    if (!(kg > 0)) throw std::invalid_argument("mass of " + DebugName() + " must be > 0, not " + std::to_string(kg));
    mass_ = kg;
    useAutoMass_ = false;
    if (body_) world_->MassSettingsChanged(*this);
}

void Rigidbody2D::SetUseAutoMass(bool fromShapes) {
    useAutoMass_ = fromShapes;
    if (body_) world_->MassSettingsChanged(*this);
}

// The shapes' centre is known only to the body; without one the answer is the custom centre or the
// origin.
Vec2 Rigidbody2D::centerOfMass() const {
    if (body_) return FromB2(body_->GetLocalCenter());
    return customCenter_ ? center_ : Vec2{};
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : sceneObject().TransformPoint(centerOfMass());
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
    // A flag is needed because (0, 0) is itself a valid custom centre.
    customCenter_ = true;
    center_ = local;
    if (body_) world_->MassSettingsChanged(*this);
}

void Rigidbody2D::ResetCenterOfMass() {
    customCenter_ = false;
    if (body_) world_->MassSettingsChanged(*this);
}

float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    const b2Vec2 c = body_->GetLocalCenter();
    // Parallel axis theorem: with mass 2, centre at (3, 0) and 20 about the origin, the inertia
    // about the centre is 20 - 2 * 9 = 2.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);  // Box2D's is about the origin
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(uint32_t constraints) {
    // Bits outside the three freeze flags are dropped, so 0xF is stored as 7.
    constraints_ = constraints & kFreezeAll;
    if (body_) {
        world_->ApplyFreeze(*this);
        world_->MassSettingsChanged(*this);
    }
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : sceneObject().position().xy(); }

// With a body the current angle is passed along unchanged; without one the object's z is kept, as
// a 2D position has none to give.
void Rigidbody2D::SetPosition(Vec2 world) {
    if (body_)
        world_->Teleport(*this, world, body_->GetAngle());
    else
        sceneObject().SetPosition({world.x, world.y, sceneObject().position().z});
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * Mathf::Rad2Deg : sceneObject().rotation(); }

void Rigidbody2D::SetRotation(float degrees) {
    if (body_)
        world_->Teleport(*this, FromB2(body_->GetPosition()), degrees * Mathf::Deg2Rad);
    else
        sceneObject().SetRotation(degrees);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a fixed-rotation body by a velocity set from outside.
    if ((constraints_ & kFreezeRotation) && type_ == RigidbodyType2D::Dynamic) degreesPerSecond = 0;
    // Stored after the freeze test, so a frozen dynamic body keeps 0 here as well as in Box2D.
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

// Only records the target; a second call before the step replaces it. Position and angle have
// separate flags, so both can be requested for the same step.
void Rigidbody2D::MovePosition(Vec2 world) {
    if (!body_) return;
    moveTarget_ = world;
    movePosition_ = true;
    world_->QueueMove(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!body_) return;
    moveAngle_ = degrees;
    moveRotation_ = true;
    world_->QueueMove(*this);
}

// The final true wakes a sleeping body. Over a 0.02 s step, a force of 10 changes momentum by 0.2,
// while an impulse of 10 changes it by 10. Box2D ignores both on bodies that are not dynamic.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

// A point away from the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    // Box2D wakes the body when sleeping is switched off.
    if (body_) body_->SetSleepingAllowed(allowed);
}

// False without a body, so IsSleeping() is true for an inactive object.
bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D's SetAwake does not check the sleeping permission itself, so it is tested here.
    // Putting a body to sleep also zeroes its velocities and pending forces.
    if (body_ && sleepingAllowed_) body_->SetAwake(false);
}

}  // namespace engine
