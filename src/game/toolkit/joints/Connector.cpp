/*
 * Switches between two states, with connected_ choosing which check a physics step runs. A
 * connection made in one step is therefore first tested for breaking in the next.
 */
#include "game/toolkit/joints/Connector.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

void Connector::FixedUpdate() {
    if (connected_)
        BreakCheck();
    else
        ConnectCheck();
}

void Connector::ConnectCheck() {
    if (!joint) return;
    // The loop goes on after a hit, so connectEvt fires once for each point in reach and later
    // points replace earlier ones.
    for (const Ref<SceneObject>& point : connectablePoints) {
        if (!point) continue;
        const Vec2 anchor = joint->sceneObject().TransformPoint(joint->anchor());
        if (Vec2::Distance(anchor, point->position().xy()) > checkRadius) continue;
        connected_ = true;
        // The body may sit on the point itself or on an object above it.
        connectionRb = point->GetComponentInParent<Rigidbody2D>(true);
        joint->SetConnectedBody(connectionRb);
        joint->SetEnabled(true);
        connectEvt.Invoke();
    }
}

void Connector::BreakCheck() {
    if (!joint || joint->reactionForce().Length() < breakForce) return;
    // The state changes before breakEvt, so handlers find connected() false.
    connected_ = false;
    joint->SetConnectedBody(nullptr);
    joint->SetEnabled(false);
    breakEvt.Invoke();
}

void Connector::Reflect(TypeBuilder<Connector>& t) {
    t.Field("checkRadius", &Connector::checkRadius)
        .Field("breakForce", &Connector::breakForce)
        .Field("joint", &Connector::joint)
        .Field("connectablePoints", &Connector::connectablePoints)
        .Field("connectEvt", &Connector::connectEvt)
        .Field("breakEvt", &Connector::breakEvt);
}
