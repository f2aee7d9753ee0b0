#pragma once
// A contact between two solid colliders, as one of them sees it. Handed to OnCollisionEnter,
// OnCollisionStay and OnCollisionExit; valid during that call only.
#include "platform/core/Math.h"
#include "platform/physics/ContactPoint2D.h"

namespace engine {

class Collider;
class ContactTracker;
class Rigidbody2D;
class SceneObject;

class Collision {
public:
    Collider& collider() const { return *other_; }        // the other collider
    Rigidbody2D* rigidbody() const;                         // the other collider's body; null on the static world
    SceneObject& sceneObject() const;                       // the other collider's object
    SceneObject& partyObject() const;                       // the other body's object; the collider's on the static world
    Collider& ownCollider() const { return *own_; }         // the collider this side owns
    Rigidbody2D* ownRigidbody() const;
    Vec2 relativeVelocity() const { return relativeVelocity_; }  // other body's velocity minus this one's, m/s; at an enter, as they met
    int contactCount() const;                               // points touching now; 0 at an exit
    ContactPoint2D GetContact(int index) const;             // 0 <= index < contactCount()

private:
    friend class ContactTracker;
    Collision(const ContactTracker& tracker, Collider& own, Collider& other, Vec2 relativeVelocity, bool exiting);

    const ContactTracker* tracker_;
    Collider* own_;
    Collider* other_;
    Vec2 relativeVelocity_;
    bool exiting_;
};

}  // namespace engine
