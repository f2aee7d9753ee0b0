#pragma once
// Rigidbody2D: puts its object under Box2D. The colliders on its object and below it (down to
// the next body) are its shapes. While its object is active it owns a Box2D body, and the two
// follow each other: code that moves the object (or a parent) teleports the body before the next
// step, and after each step a dynamic or kinematic body writes its pose back to the object.
// Settings made while there is no body are kept and used when it is created; forces, moves and
// sleeping need the body and do nothing while its object is inactive.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2Joint;

namespace engine {

template <class T>
class TypeBuilder;

class Collider;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D {
    Force,    ///< Newtons, spread over the next step.
    Impulse,  ///< Newton-seconds, a change of momentum at once.
};

/// What a dynamic body may not do; combine with |.
enum RigidbodyConstraints2D : uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezeRotation = 1u << 2,
    kFreezePosition = kFreezePositionX | kFreezePositionY,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody2D final : public Component {
public:
    static void Reflect(TypeBuilder<Rigidbody2D>& t);  // content fields and event methods
    Rigidbody2D();
    ~Rigidbody2D() override;

    // Type and mass.
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);   // at any time; a body made static stops
    void SetBodyTypeNumber(int type);         // 0 dynamic, 1 kinematic, 2 static: the event form
    float mass() const;                       // kg
    void SetMass(float kg);                   // > 0; switches useAutoMass off
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool fromShapes);     // mass from the colliders' density and area
    Vec2 centerOfMass() const;                // body space
    Vec2 worldCenterOfMass() const;
    void SetCenterOfMass(Vec2 local);         // overrides the one the shapes give
    void ResetCenterOfMass();                 // back to the one the shapes give
    float inertia() const;                    // kg·m² about the centre of mass

    // Motion settings.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float drag() const { return drag_; }      // linear damping, 1/s
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    uint32_t constraints() const { return constraints_; }  // RigidbodyConstraints2D bits
    void SetConstraints(uint32_t constraints);              // hold for dynamic bodies

    // Pose and motion.
    Vec2 position() const;                    // world, metres
    void SetPosition(Vec2 world);             // teleports body and object now
    float rotation() const;                   // degrees, not wrapped
    void SetRotation(float degrees);          // teleports body and object now
    Vec2 velocity() const;                    // m/s
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;            // degrees/s, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    void MovePosition(Vec2 world);            // reached by the end of the next step, moving through it so contacts see the motion
    void MoveRotation(float degrees);         // likewise for the angle
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);                      // at the centre of mass
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);                  // N·m (or N·m·s)

    // Sleeping.
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);    // false: never sleeps
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();                             // not when sleeping is not allowed

    b2Body* box2dBody() const { return body_; }                                     // null while its object is inactive
    const std::vector<Collider*>& attachedColliders() const { return colliders_; }  // order of attachment

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    b2Joint* freezeJoint_ = nullptr;  // holds a frozen axis against the static world
    std::vector<Collider*> colliders_;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    bool useAutoMass_ = false;
    bool customCenter_ = false;
    Vec2 center_;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    uint32_t constraints_ = kConstraintsNone;
    bool sleepingAllowed_ = true;
    Vec2 velocity_;              // kept while there is no body
    float angularVelocity_ = 0;  // degrees/s, likewise

    // Work for the next step, owned by the world.
    bool teleportPending_ = false;
    bool massPending_ = false;
    bool moveQueued_ = false;
    bool movePosition_ = false;
    bool moveRotation_ = false;
    Vec2 moveTarget_;
    float moveAngle_ = 0;  // degrees
    Vec2 velocityBeforeMove_;
    float angularVelocityBeforeMove_ = 0;  // radians/s
    bool movedLastStep_ = true;            // Box2D puts a body to sleep after moving it one last time
    int depth_ = 0;                        // of its object, for writing poses back parents first
    uint64_t order_ = 0;                   // registration order
};

}  // namespace engine
