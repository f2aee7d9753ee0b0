#pragma once
// Joint: the base of the 2D joints. It sits on the object of the body it moves (that object needs
// a Rigidbody2D) and ties it to `connectedBody`, or to the world when there is none. The Box2D
// joint exists while the joint is enabled and both bodies have Box2D bodies; switching it off
// removes it, switching it on builds it again from the current settings. When the connected body
// is destroyed its Box2D joint goes with it and this one stays idle until given a new body.
//
// A joint breaks when the force (or torque) it needed in a step exceeds breakForce (breakTorque):
// after the step every component of its object gets OnJointBreak and the joint is destroyed.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

template <class T>
class TypeBuilder;

class PhysicsWorld;
class Rigidbody2D;

class Joint : public Behaviour {
public:
    static void Reflect(TypeBuilder<Joint>& t);  // content fields and event methods
    ~Joint() override;

    Rigidbody2D* attachedRigidbody() const;                // the body it moves: the one on its object
    const Ref<Rigidbody2D>& connectedBody() const { return connectedBody_; }  // unset: held to the world
    void SetConnectedBody(Ref<Rigidbody2D> body);          // null: held to the world
    Vec2 anchor() const { return anchor_; }                // own object's space, scale and mirroring included
    void SetAnchor(Vec2 local);
    Vec2 connectedAnchor() const { return connectedAnchor_; }  // connected body's object space, or world space without one
    void SetConnectedAnchor(Vec2 point);                   // switches the auto-configuration off
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);  // on: where the anchor is when the joint is first built
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool collide);                 // between the two joined bodies
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float newtons);                     // infinite: never breaks
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float newtonMetres);
    Vec2 reactionForce() const { return reactionForce_; }  // N on its own body in the last step
    float reactionTorque() const { return reactionTorque_; }  // N·m likewise
    b2Joint* box2dJoint() const { return joint_; }         // null while not built

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Where the joint attaches, ready for a Box2D joint definition.
    struct Frame {
        b2Body* connected;  // body A: the connected body or the static world
        b2Body* own;        // body B
        Vec2 localAnchorA;
        Vec2 localAnchorB;
    };

    Joint() = default;
    void SettingsChanged();                     // rebuild before the next step
    bool builtBefore() const { return built_; } // auto-configured values are settled after the first build
    virtual b2Joint* Create(b2World& world, const Frame& frame) = 0;  // first build may fill auto-configured settings
    virtual void Refresh() {}                   // recompute settings that depend on the bodies (masses)

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    Rigidbody2D* ownBody_ = nullptr;            // the bodies the Box2D joint was built on
    Rigidbody2D* builtConnected_ = nullptr;
    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConnectedAnchor_ = true;
    bool enableCollision_ = false;
    float breakForce_ = Mathf::Infinity;
    float breakTorque_ = Mathf::Infinity;
    Vec2 reactionForce_;
    float reactionTorque_ = 0;
    bool pending_ = false;
    bool built_ = false;
    bool missingBodyReported_ = false;
};

}  // namespace engine
