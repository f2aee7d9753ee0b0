// The physics types, enums and records in the content registry.
#include "platform/content/EnumNames.h"
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistration.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SliderJoint2D.h"
#include "platform/physics/SpringJoint2D.h"

namespace engine {

// Fields are bound by data member pointer, so no setter is involved at this level; Property
// bindings further down go through a getter and a setter.
void PhysicsMaterial2D::Reflect(TypeBuilder<PhysicsMaterial2D>& t) {
    t.Field("friction", &PhysicsMaterial2D::friction).Field("bounciness", &PhysicsMaterial2D::bounciness);
}
// The check that the torque is not negative is not part of these fields. For a hinge it runs when
// the whole motor is given to HingeJoint2D::SetMotor.
void JointMotor2D::Reflect(TypeBuilder<JointMotor2D>& t) {
    t.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}
// The two ends are bound separately, so min <= max is checked only once the pair reaches a setter
// such as HingeJoint2D::SetLimits.
void JointAngleLimits2D::Reflect(TypeBuilder<JointAngleLimits2D>& t) {
    t.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
}
// Uses the same keys as the angle limits, but the values are metres instead of degrees.
void JointTranslationLimits2D::Reflect(TypeBuilder<JointTranslationLimits2D>& t) {
    t.Field("min", &JointTranslationLimits2D::min).Field("max", &JointTranslationLimits2D::max);
}

// The constraint bits are exposed as an int and cast back to uint32_t on writing, which preserves
// every bit: a mask of 0xFFFFFFFF reads as -1 and is restored unchanged. The property "bodyType"
// uses SetBodyType with the enum, whereas the callable method "SetBodyType" is bound to
// SetBodyTypeNumber.
void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    // Mass before the automatic-mass switch: setting a mass turns the switch off.
    t.Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
        .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
        .Property("useAutoMass", &Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass)
        .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
        .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
        .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
        .Property("constraints", [](const Rigidbody2D& r) { return static_cast<int>(r.constraints()); },
                  [](Rigidbody2D& r, int bits) { r.SetConstraints(static_cast<uint32_t>(bits)); })
        .Property("sleepingAllowed", &Rigidbody2D::sleepingAllowed, &Rigidbody2D::SetSleepingAllowed)
        .Method("SetBodyType", &Rigidbody2D::SetBodyTypeNumber)
        .Method("SetGravityScale", &Rigidbody2D::SetGravityScale)
        .Method("WakeUp", &Rigidbody2D::WakeUp);
}

// Settings common to the collider shapes are bound once here; the shapes name Collider as their
// base in RegisterPhysicsTypes and bind only their own geometry.
void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Property("offset", &Collider::offset, &Collider::SetOffset)
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("density", &Collider::density, &Collider::SetDensity)
        .Property("material", &Collider::material, &Collider::SetMaterial);
}
void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
}
void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize)
        .Property("edgeRadius", &BoxCollider2D::edgeRadius, &BoxCollider2D::SetEdgeRadius);
}
void CapsuleCollider2D::Reflect(TypeBuilder<CapsuleCollider2D>& t) {
    t.Property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::SetSize)
        .Property("direction", &CapsuleCollider2D::direction, &CapsuleCollider2D::SetDirection);
}
// Exposes the outlines as one nested list, although the collider itself hands them out and takes
// them by index. Both lambdas translate between the two forms.
void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.Property("paths",
               [](const PolygonCollider2D& p) {
                   std::vector<std::vector<Vec2>> paths;
                   // Copies each path into the result, so changing the returned list does not
                   // alter the collider.
                   for (int i = 0; i < p.pathCount(); ++i) paths.push_back(p.GetPath(i));
                   return paths;
               },
               [](PolygonCollider2D& p, std::vector<std::vector<Vec2>> paths) {
                   // The count is set first so that each index exists before SetPath fills it. Two
                   // paths give SetPathCount(2), then SetPath for 0 and 1; an empty list sets the
                   // count to 0 and skips the loop.
                   p.SetPathCount(static_cast<int>(paths.size()));
                   for (size_t i = 0; i < paths.size(); ++i) p.SetPath(static_cast<int>(i), paths[i]);
               });
}

// Values go through the setters, so the checks on break force and torque apply, and most writes
// request a rebuild, which does nothing while the joint has no world. If the automatic switch is
// on, writing the connected anchor clears it and the next property sets it again, which also
// clears built_ so that the anchor is worked out afresh.
void Joint::Reflect(TypeBuilder<Joint>& t) {
    // The connected anchor before its automatic switch: setting it turns the switch off.
    t.Property("connectedBody", &Joint::connectedBody, &Joint::SetConnectedBody)
        .Property("anchor", &Joint::anchor, &Joint::SetAnchor)
        .Property("connectedAnchor", &Joint::connectedAnchor, &Joint::SetConnectedAnchor)
        .Property("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
                  &Joint::SetAutoConfigureConnectedAnchor)
        .Property("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision)
        .Property("breakForce", &Joint::breakForce, &Joint::SetBreakForce)
        .Property("breakTorque", &Joint::breakTorque, &Joint::SetBreakTorque);
}
void SpringJoint2D::Reflect(TypeBuilder<SpringJoint2D>& t) {
    t.Property("distance", &SpringJoint2D::distance, &SpringJoint2D::SetDistance)
        .Property("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance, &SpringJoint2D::SetAutoConfigureDistance)
        .Property("frequency", &SpringJoint2D::frequency, &SpringJoint2D::SetFrequency)
        .Property("dampingRatio", &SpringJoint2D::dampingRatio, &SpringJoint2D::SetDampingRatio);
}
// The switches and their values are independent: SetLimits and SetMotor store what they get even
// while the switch is off, so the order of these four does not matter. The measured angle and
// speed are left out because they are results of the simulation, not settings.
void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) {
    t.Property("useLimits", &HingeJoint2D::useLimits, &HingeJoint2D::SetUseLimits)
        .Property("limits", &HingeJoint2D::limits, &HingeJoint2D::SetLimits)
        .Property("useMotor", &HingeJoint2D::useMotor, &HingeJoint2D::SetUseMotor)
        .Property("motor", &HingeJoint2D::motor, &HingeJoint2D::SetMotor);
}
// Shares the keys "limits" and "motor" with the hinge, but here the numbers are linear: metres,
// metres per second and newtons.
void SliderJoint2D::Reflect(TypeBuilder<SliderJoint2D>& t) {
    t.Property("angle", &SliderJoint2D::angle, &SliderJoint2D::SetAngle)
        .Property("useLimits", &SliderJoint2D::useLimits, &SliderJoint2D::SetUseLimits)
        .Property("limits", &SliderJoint2D::limits, &SliderJoint2D::SetLimits)
        .Property("useMotor", &SliderJoint2D::useMotor, &SliderJoint2D::SetUseMotor)
        .Property("motor", &SliderJoint2D::motor, &SliderJoint2D::SetMotor);
}

}  // namespace engine

using namespace engine;

// Registers the physics types with their base as the second template argument, then the names of
// two enums. Bases come before the types that build on them, so a new shape or joint belongs after
// Collider or Joint.
void engine::RegisterPhysicsTypes() {
    RegisterType<Rigidbody2D, Component>("Rigidbody2D");
    RegisterType<Collider, Behaviour>("Collider");
    RegisterType<CircleCollider2D, Collider>("CircleCollider2D");
    RegisterType<BoxCollider2D, Collider>("BoxCollider2D");
    RegisterType<CapsuleCollider2D, Collider>("CapsuleCollider2D");
    RegisterType<PolygonCollider2D, Collider>("PolygonCollider2D");
    // Joint has a pure virtual Create, so a plain Joint cannot be instantiated; its entry supplies
    // the shared properties to the three joints below.
    RegisterType<Joint, Behaviour>("Joint");
    RegisterType<SpringJoint2D, Joint>("SpringJoint2D");
    RegisterType<HingeJoint2D, Joint>("HingeJoint2D");
    RegisterType<SliderJoint2D, Joint>("SliderJoint2D");
    // Names are paired with enumerators explicitly, so reordering the enum does not change them; a
    // new enumerator needs its own entry here.
    EnumNames<RigidbodyType2D>::Register({{RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"},
                             {RigidbodyType2D::Static, "Static"}});
    EnumNames<CapsuleDirection2D>::Register({{CapsuleDirection2D::Vertical, "Vertical"},
                             {CapsuleDirection2D::Horizontal, "Horizontal"}});
}
