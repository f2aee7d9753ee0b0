/*
 * Bakes springs from one body to its siblings and retunes them while playing. Clear and
 * createJoints work as a pair during the bake and leave two parallel lists, joints and restDists.
 * FixedUpdate walks those lists by index and passes each current distance through FrequencyAt, so
 * an entry in one list must match the same entry in the other.
 */
#include "game/toolkit/softbody/SpringConnector.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

void SpringConnector::Awake() { rb = GetComponent<Rigidbody2D>(); }

// The frequency grows with the inverse cube of what is left of changeMax. With the defaults, no
// deviation gives 3 Hz, 0.2 gives 3 / 0.512, about 5.9 Hz, and 0.5 would give 24 Hz and is held at
// 15. Stretch and squeeze count alike.
float SpringConnector::FrequencyAt(float distance, float restDist) {
    ratio = 1 - std::abs(distance - restDist) / changeMax;
    // At changeMax the rule has its pole; past it the ratio turns negative and so would the
    // frequency, which a spring cannot take: the spring stays at its bound there.
    if (ratio <= 0) return maxFrequency;
    return std::min(frequency / (ratio * ratio * ratio), maxFrequency);
}

void SpringConnector::FixedUpdate() {
    if (!rb) return;
    // Both lists come from content, so the shorter one sets the limit.
    const size_t count = std::min(joints.size(), restDists.size());
    for (size_t i = 0; i < count; ++i) {
        SpringJoint2D* joint = joints[i].get();
        // A spring that is gone or has no partner is skipped without shifting the index into
        // restDists.
        if (!joint || !joint->connectedBody()) continue;
        dist = Vec2::Distance(rb->position(), joint->connectedBody()->position());
        joint->SetFrequency(FrequencyAt(dist, restDists[i]));
    }
}

void SpringConnector::BuildObject() {
    Clear();
    createJoints();
}

void SpringConnector::Clear() {
    joints.clear();
    // The list is refilled from the objects themselves, so springs that were never recorded in it
    // are destroyed too.
    for (SpringJoint2D* joint : sceneObject().GetComponentsInChildren<SpringJoint2D>(true)) joints.emplace_back(joint);
    // Taken off the list, the first spring escapes the loop below. It is in no list afterwards, so
    // FixedUpdate leaves its frequency alone.
    if (ignoreFirstJoint && !joints.empty()) joints.erase(joints.begin());
    for (const auto& joint : joints)
        if (joint) DestroyImmediate(*joint);
    joints.clear();
}

// Expects Clear to have run: restDists is emptied here but joints is not, and leftover joints
// would put the two lists out of step.
void SpringConnector::createJoints() {
    restDists.clear();
    const Vec2 center = sceneObject().position().xy();
    const Collider* own = GetComponent<Collider>();
    for (Collider* collider : Physics2D::OverlapCircleAll(center, radius)) {
        // Only colliders under the same parent count, so bodies of another ring that happen to be
        // in range are not tied in.
        if (collider == own || collider->sceneObject().parent() != sceneObject().parent()) continue;
        Rigidbody2D* body = collider->sceneObject().GetComponent<Rigidbody2D>();
        if (!body) continue;
        const float restDist = Vec2::Distance(center, collider->sceneObject().position().xy());
        auto& joint = sceneObject().AddComponent<SpringJoint2D>();
        joint.SetConnectedBody(body);
        joint.SetConnectedAnchor({0, 0});  // centre to centre, as the rest distance is measured
        joint.SetDampingRatio(1);
        joint.SetFrequency(frequency);
        // Either way restDist is recorded below, and FrequencyAt measures deviation from that
        // record.
        if (autoConfigureDistance)
            joint.SetAutoConfigureDistance(true);
        else
            joint.SetDistance(restDist);
        joints.emplace_back(joint);
        restDists.push_back(restDist);
    }
}

// The two lists are content fields because the bake fills them and play reads them.
void SpringConnector::Reflect(TypeBuilder<SpringConnector>& t) {
    t.Field("autoConfigureDistance", &SpringConnector::autoConfigureDistance)
        .Field("ignoreFirstJoint", &SpringConnector::ignoreFirstJoint)
        .Field("frequency", &SpringConnector::frequency)
        .Field("radius", &SpringConnector::radius)
        .Field("changeMax", &SpringConnector::changeMax)
        .Field("maxFrequency", &SpringConnector::maxFrequency)
        .Field("joints", &SpringConnector::joints)
        .Field("restDists", &SpringConnector::restDists);
}
