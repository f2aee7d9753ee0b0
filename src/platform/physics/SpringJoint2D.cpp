/*
 * Turns stored spring settings into a Box2D distance joint and keeps a live joint in step with
 * them. The distance, frequency and damping setters check and store a value, then call Refresh,
 * which reconfigures the joint if there is one; otherwise the stored value waits for Create. Both
 * routes end in Configure, so a new joint and an adjusted one get their values the same way.
 */
#include "platform/physics/SpringJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include <stdexcept>
#include <string>

namespace engine {

void SpringJoint2D::SetDistance(float metres) {
    // Written as a negated comparison so that NaN is refused too; "metres < 0" would let it
    // through.
    if (!(metres >= 0)) throw std::invalid_argument("distance of " + DebugName() + " must be >= 0, not " + std::to_string(metres));
    distance_ = metres;
    autoDistance_ = false;
    Refresh();
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoDistance_ = automatic;
    // Switching off keeps the distance last set or measured. Switching on calls SettingsChanged
    // and not Refresh, because only Create measures.
    if (!automatic) return;
    distanceStale_ = true;
    SettingsChanged();
}

void SpringJoint2D::SetFrequency(float hertz) {
    if (!(hertz >= 0)) throw std::invalid_argument("frequency of " + DebugName() + " must be >= 0, not " + std::to_string(hertz));
    frequency_ = hertz;
    Refresh();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    if (!(ratio >= 0)) throw std::invalid_argument("damping ratio of " + DebugName() + " must be >= 0, not " + std::to_string(ratio));
    dampingRatio_ = ratio;
    Refresh();
}

b2Joint* SpringJoint2D::Create(b2World& world, const Frame& frame) {
    b2DistanceJointDef def;
    def.bodyA = frame.connected;
    def.bodyB = frame.own;
    def.localAnchorA.Set(frame.localAnchorA.x, frame.localAnchorA.y);
    def.localAnchorB.Set(frame.localAnchorB.x, frame.localAnchorB.y);
    def.collideConnected = enableCollision();
    // Other rebuilds keep the stored length; measuring each time would turn a momentary stretch
    // into the new rest length.
    if (autoDistance_ && (!builtBefore() || distanceStale_))
        distance_ = b2Distance(frame.connected->GetWorldPoint(def.localAnchorA), frame.own->GetWorldPoint(def.localAnchorB));
    distanceStale_ = false;
    def.length = distance_;
    auto* joint = static_cast<b2DistanceJoint*>(world.CreateJoint(&def));
    Configure(*joint);
    return joint;
}

void SpringJoint2D::Refresh() {
    if (auto* joint = static_cast<b2DistanceJoint*>(box2dJoint())) Configure(*joint);
}

void SpringJoint2D::Configure(b2DistanceJoint& joint) const {
    joint.SetLength(distance_);
    if (frequency_ > 0) {
        float stiffness = 0, damping = 0;
        b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, joint.GetBodyA(), joint.GetBodyB());
        // Wide limits leave the length to the spring alone.
        joint.SetMinLength(0);
        joint.SetMaxLength(b2_maxFloat);
        joint.SetStiffness(stiffness);
        joint.SetDamping(damping);
    } else {
        joint.SetMinLength(distance_);
        joint.SetMaxLength(distance_);
        joint.SetStiffness(0);
        joint.SetDamping(0);
    }
}

}  // namespace engine
