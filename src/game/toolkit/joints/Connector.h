#pragma once
// Connector: snaps a hinge onto catch points. While unconnected, every physics step each catch
// point within checkRadius of the hinge's anchor connects it in turn (the last one in reach
// stays); while connected, a reaction force of breakForce or more breaks it again, and from the
// next step it may snap on once more.
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

class Connector : public engine::Behaviour {
public:
    float checkRadius = 0.3f;                                         /// How near the anchor must come to a catch point, world units.
    float breakForce = engine::Mathf::Infinity;                       /// Reaction force, N, that breaks a connection.
    engine::Ref<engine::HingeJoint2D> joint;                          /// Switched on by a connection, off by a break.
    std::vector<engine::Ref<engine::SceneObject>> connectablePoints;  /// The catch points, in order.
    engine::Event connectEvt;                                         /// A connection has been made.
    engine::Event breakEvt;                                           /// The connection has broken.

    engine::Ref<engine::Rigidbody2D> connectionRb;                    // the body connected to last

    bool connected() const { return connected_; }  // the joint holds a catch point
    void FixedUpdate() override;                   // the break check while connected, else the connect check

    static void Reflect(engine::TypeBuilder<Connector>& t);

private:
    void ConnectCheck();
    void BreakCheck();

    bool connected_ = false;
};
