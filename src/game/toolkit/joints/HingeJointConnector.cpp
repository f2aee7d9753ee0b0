/*
 * Rebuilds the hinges of one object: everything old is cleared, then each collider found in a
 * circle is joined unless it is the object's own or a sibling's.
 */
#include "game/toolkit/joints/HingeJointConnector.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

void HingeJointConnector::BuildObject() {
    Clear();
    createJoints();
}

void HingeJointConnector::Clear() {
    // This reaches further than createJoints, which adds hinges to this object only: hinges on
    // child objects are lost as well.
    for (HingeJoint2D* joint : sceneObject().GetComponentsInChildren<HingeJoint2D>(true)) DestroyImmediate(*joint);
    joints.clear();
}

void HingeJointConnector::createJoints() {
    const Collider* own = GetComponent<Collider>();
    for (const Collider* collider : Physics2D::OverlapCircleAll(sceneObject().position().xy(), radius)) {
        // Objects without a parent count as siblings of each other, since both parents are null.
        if (collider == own || collider->sceneObject().parent() == sceneObject().parent()) continue;
        auto& joint = sceneObject().AddComponent<HingeJoint2D>();
        // Equal limits leave the hinge no angle to turn through, which makes it a weld.
        joint.SetUseLimits(true);
        joint.SetLimits({0, 0});
        joint.SetConnectedBody(collider->sceneObject().GetComponent<Rigidbody2D>());
        joints.emplace_back(joint);
    }
}

void HingeJointConnector::Reflect(TypeBuilder<HingeJointConnector>& t) {
    t.Field("radius", &HingeJointConnector::radius).Field("joints", &HingeJointConnector::joints);
}
