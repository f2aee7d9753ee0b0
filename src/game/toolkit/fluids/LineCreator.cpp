/*
 * Rebuilds the whole chain on each createJoints call: corners are read from the object tree, the
 * old links are removed, and BuildLink runs once per corner, handing each link's body on as the
 * next hinge's partner. Joints and outline points are stored under the corner's index, so both
 * lists are reset before the loop.
 */
#include "game/toolkit/fluids/LineCreator.h"

#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

void LineCreator::createJoints() {
    CollectPoints();
    if (parent) DestroyImmediate(*parent);
    parent = nullptr;
    joints.clear();
    if (points.size() < 2) return;
    SceneObject* holder = sceneObject().parent();
    if (!holder) throw ContentError("", sceneObject().Path(), "LineCreator", "needs a parent object to build its links beside it");
    SceneObject& built = CreateObject("jounts", holder);
    built.SetLocalPosition({0, 0, 0});
    parent = &built;
    joints.resize(points.size());
    if (ssc) ssc->Clear();
    const int n = static_cast<int>(points.size());
    Rigidbody2D* previous = nullptr;
    Rigidbody2D* first = nullptr;
    for (int c = 0; c < n; ++c) {
        const Vec2 from = points[c]->position().xy();
        // The index wraps round: with three corners the links run 0 to 1, 1 to 2 and 2 to 0.
        const Vec2 to = points[(c + 1) % n]->position().xy();
        previous = &BuildLink(c, from, to, previous);
        if (c == 0) first = previous;
    }
    // The first link was built before the last one existed, so its hinge gets its partner only
    // here.
    if (first) joints.front()->SetConnectedBody(previous);  // closes the chain
}

void LineCreator::CollectPoints() {
    points.clear();
    sceneObject().VisitDepthFirst([&](SceneObject& o) {
        // CollectPoints runs before the old links are destroyed, so parent still marks them and
        // keeps them from being taken for corners.
        if (&o == &sceneObject() || (parent && o.IsChildOf(*parent))) return;
        points.emplace_back(&o);
    });
}

Rigidbody2D& LineCreator::BuildLink(int c, Vec2 from, Vec2 to, Rigidbody2D* previous) {
    const Vec2 segment = to - from;
    SceneObject& link = CreateObject("hingeJoint (" + std::to_string(c) + ")", parent.get());
    link.SetPosition(from);
    // Lays the link's right axis along the segment; the outline's up() and the capsule's local x
    // offset below depend on it.
    link.SetRotation(Mathf::SignedAngle({1, 0}, segment));
    auto& body = link.AddComponent<Rigidbody2D>();
    body.SetMass(kLinkMass);
    auto& hinge = link.AddComponent<HingeJoint2D>();
    hinge.SetUseLimits(true);
    hinge.SetLimits({0, 0});
    hinge.SetConnectedBody(previous);
    joints[c] = &hinge;
    if (ssc) {
        // With the default sizes the outline point lies 0.375 - 0.12 = 0.255 units from the
        // corner, against the link's up axis.
        const Vec2 outline = from - link.up() * (thickness / 2 - borderThickness);
        ssc->InsertPointAt(c, ssc->sceneObject().InverseTransformPoint(outline));
    }
    auto& capsule = link.AddComponent<CapsuleCollider2D>();
    capsule.SetDirection(CapsuleDirection2D::Horizontal);
    // A segment of 2 with thickness 0.75 gives a capsule 2.75 long centred at 1, so its round ends
    // are centred on the two corners.
    capsule.SetSize({segment.Length() + thickness, thickness});
    capsule.SetOffset({segment.Length() / 2, 0});
    return body;
}

void LineCreator::Reflect(TypeBuilder<LineCreator>& t) {
    t.Field("thickness", &LineCreator::thickness)
        .Field("borderThickness", &LineCreator::borderThickness)
        .Field("ssc", &LineCreator::ssc)
        .Field("parent", &LineCreator::parent)
        .Field("points", &LineCreator::points)
        .Field("joints", &LineCreator::joints);
}
