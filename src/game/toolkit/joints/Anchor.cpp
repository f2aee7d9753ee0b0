/*
 * Rebuilds a set of springs from scratch: old ones go first, then colliders from a circle search
 * are sorted by distance and filtered until enough joints exist. The joint list is both the record
 * for the next rebuild and the counter that ends this one. Accepts judges trigger state and
 * family, while the build itself insists on a dynamic body.
 */
#include "game/toolkit/joints/Anchor.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

std::string Format(Vec3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

// %g drops trailing zeros, so 2 is logged as 2, where std::to_string would give 2.000000.
std::string Format(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

void Anchor::BuildObject() {
    for (const Ref<SpringJoint2D>& joint : joints)
        if (joint) DestroyImmediate(*joint);
    // Springs missing from the list go too, whoever added them to this object.
    for (SpringJoint2D* joint : sceneObject().GetComponents<SpringJoint2D>()) DestroyImmediate(*joint);
    joints.clear();

    const Vec3 position = sceneObject().position();
    const Vec2 center = position.xy();
    Log::Info(Format(position) + " " + Format(findRadius) + " " + std::to_string(connectLM.value));
    std::vector<Collider*> found = Physics2D::OverlapCircleAll(center, findRadius, connectLM);
    Log::Info(std::to_string(found.size()));
    for (const Collider* collider : found) Log::Info(collider->name());

    // Distance runs to the object's origin, not the collider's edge; ties keep the search order.
    std::stable_sort(found.begin(), found.end(), [center](const Collider* a, const Collider* b) {
        return Vec2::Distance(center, a->sceneObject().position().xy()) <
               Vec2::Distance(center, b->sceneObject().position().xy());
    });
    for (const Collider* collider : found) {
        if (static_cast<int>(joints.size()) >= connectionCount || !Accepts(*collider)) continue;
        Rigidbody2D* body = collider->sceneObject().GetComponent<Rigidbody2D>();
        if (!body || body->bodyType() != RigidbodyType2D::Dynamic) continue;
        auto& joint = sceneObject().AddComponent<SpringJoint2D>();
        joint.SetConnectedBody(body);
        // The anchor goes to the other body's origin, expressed in this object's local space.
        joint.SetAnchor(sceneObject().InverseTransformPoint(body->sceneObject().position().xy()));
        joint.SetDampingRatio(1);
        joint.SetFrequency(frequency);
        joints.emplace_back(joint);
    }
}

bool Anchor::Accepts(const Collider& collider) const {
    if (ignoreTrigger && collider.isTrigger()) return false;
    if (!checkUncle) return true;
    const SceneObject* parent = collider.sceneObject().parent();
    // For an anchor at P/A, a collider at P/Q/C passes and one at P/C fails; a collider without a
    // parent fails too.
    return parent && parent->parent() == sceneObject().parent();
}

void Anchor::Reflect(TypeBuilder<Anchor>& t) {
    t.Field("checkUncle", &Anchor::checkUncle)
        .Field("ignoreTrigger", &Anchor::ignoreTrigger)
        .Field("connectLM", &Anchor::connectLM)
        .Field("connectionCount", &Anchor::connectionCount)
        .Field("findRadius", &Anchor::findRadius)
        .Field("frequency", &Anchor::frequency)
        .Field("joints", &Anchor::joints);
}
