/*
 * Answers a callback's questions about a contact from the two colliders and the tracker, without
 * holding the contact points itself. The points are requested as own then other each time, so
 * repeated calls in one callback can use the tracker's cached list for that pair.
 */
#include "platform/physics/Collision.h"

#include <cassert>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

Collision::Collision(const ContactTracker& tracker, Collider& own, Collider& other, Vec2 relativeVelocity, bool exiting)
    : tracker_(&tracker), own_(&own), other_(&other), relativeVelocity_(relativeVelocity), exiting_(exiting) {}

Rigidbody2D* Collision::rigidbody() const { return other_->attachedRigidbody(); }
SceneObject& Collision::sceneObject() const { return other_->sceneObject(); }
SceneObject& Collision::partyObject() const {
    Rigidbody2D* body = rigidbody();
    return body ? body->sceneObject() : sceneObject();
}
Rigidbody2D* Collision::ownRigidbody() const { return own_->attachedRigidbody(); }

int Collision::contactCount() const {
    // At an exit the count is 0 without asking the tracker, so GetContact has no valid index then.
    return exiting_ ? 0 : static_cast<int>(tracker_->Points(*own_, *other_).size());
}

ContactPoint2D Collision::GetContact(int index) const {
    assert(index >= 0 && index < contactCount());
    ContactPoint2D point = tracker_->Points(*own_, *other_)[static_cast<size_t>(index)];
    point.normal = -point.normal;  // the tracker's normals point from own into other
    return point;
}

}  // namespace engine
