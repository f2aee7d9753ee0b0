/*
 * Replaces one spring of a chain link. BuildObject drops the old joint, asks one of two searches
 * for a collider, and makes a spring only if one came back. Both searches pass over the link's own
 * collider and use FarAlongChain to keep near neighbours out.
 */
#include "game/toolkit/joints/TubeJoint.h"

#include <algorithm>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

void TubeJoint::BuildObject() {
    if (joint) DestroyImmediate(*joint);
    // Cleared at once, so a search that finds nothing leaves no reference to the destroyed joint.
    joint = nullptr;
    const Collider* own = GetComponent<Collider>();
    const Collider* picked = raycastScan ? PickBySweep(own) : PickByCircle(own);
    if (!picked) return;
    auto& made = sceneObject().AddComponent<SpringJoint2D>();
    made.SetConnectedBody(picked->sceneObject().GetComponent<Rigidbody2D>());
    made.SetDampingRatio(dampingRatio);
    made.SetFrequency(frequency);
    joint = &made;
}

const Collider* TubeJoint::PickBySweep(const Collider* own) const {
    const Vec2 up = sceneObject().up();
    // Starting one circle radius ahead puts the circle's rear edge on the link's origin. With
    // radius 2 its centre travels from 0.2 to 2.2 along the up axis.
    const Vec2 start = sceneObject().position().xy() + up * kSweepRadius;
    // The first acceptable hit wins, so the result depends on the order of the hits; sameParent
    // plays no part here.
    for (const RaycastHit2D& hit : Physics2D::CircleCastAll(start, kSweepRadius, up, radius, connectLM))
        if (hit.collider != own && FarAlongChain(*hit.collider)) return hit.collider;
    return nullptr;
}

const Collider* TubeJoint::PickByCircle(const Collider* own) const {
    const Vec2 center = sceneObject().position().xy();
    std::vector<Collider*> found = Physics2D::OverlapCircleAll(center, radius, connectLM);
    std::stable_sort(found.begin(), found.end(), [center](const Collider* a, const Collider* b) {
        return Vec2::Distance(center, a->sceneObject().position().xy()) <
               Vec2::Distance(center, b->sceneObject().position().xy());
    });
    for (const Collider* collider : found) {
        if (collider == own) continue;
        const bool otherChain = collider->sceneObject().parent() != sceneObject().parent();
        // A collider under another parent passes whatever its sibling index; one under the same
        // parent needs sameParent and enough distance along the chain.
        if ((sameParent && FarAlongChain(*collider)) || otherChain) return collider;
    }
    return nullptr;
}

bool TubeJoint::FarAlongChain(const Collider& other) const {
    const long apart = other.sceneObject().GetSiblingIndex() - sceneObject().GetSiblingIndex();
    // Squaring removes the sign, so both directions count alike. With distanceId 3, a link 3
    // places away gives 9 > 9 and is refused, while one 4 away gives 16 > 9 and passes.
    return apart * apart > static_cast<long>(distanceId) * distanceId;
}

void TubeJoint::Reflect(TypeBuilder<TubeJoint>& t) {
    t.Field("sameParent", &TubeJoint::sameParent)
        .Field("raycastScan", &TubeJoint::raycastScan)
        .Field("radius", &TubeJoint::radius)
        .Field("distanceId", &TubeJoint::distanceId)
        .Field("dampingRatio", &TubeJoint::dampingRatio)
        .Field("frequency", &TubeJoint::frequency)
        .Field("connectLM", &TubeJoint::connectLM)
        .Field("joint", &TubeJoint::joint)
        .Field("gizmosColor", &TubeJoint::gizmosColor);
}
