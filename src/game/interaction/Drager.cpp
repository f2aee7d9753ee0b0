/*
 * Update waits for a press and Grab sets up the spring, line and item; FixedUpdate then moves the
 * controller's body until the pointer lifts or the grabbed body is gone, and Release takes the
 * setup down. The `dragging` flag chooses between the two paths. Grab sets it last, so a grab that
 * gives up early starts no drag.
 */
#include "game/interaction/Drager.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

namespace {

/// How many ancestors in a row, from the parent up, carry a J.
template <class J>
int JointedAncestors(const SceneObject& object, Ref<J>& lastMet) {
    // A gap ends the count: a jointed parent and grandparent followed by a plain object give 2,
    // whatever lies above. With no J on the parent, lastMet keeps the caller's value, the grabbed
    // body's own joint.
    int n = 0;
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
        J* joint = o->GetComponent<J>();
        if (!joint) break;
        lastMet = joint;
        ++n;
    }
    return n;
}

}  // namespace

void Drager::Awake() {
    if (!rb || !connectJoint) Log::Error(DebugName() + " needs rb and connectJoint set; it will grab nothing");
    // Off while nothing is held: a spring between the kinematic body and the world (or any
    // body that is not dynamic) turns the body's pose into NaN in the solver.
    if (connectJoint) connectJoint->SetEnabled(false);
    if (lineRenderer) {
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetEnabled(false);
    }
}

void Drager::Update() {
    if (dragging || !Input::pointerDown()) return;
    Grab();
}

void Drager::FixedUpdate() {
    if (!dragging) return;
    // Checked before anything below uses otherRb, because the grabbed body can disappear in the
    // middle of a drag.
    if (!Input::pointerHeld() || !otherRb) {
        Release();
        return;
    }
    ReadPointer();
    // The spring is pulled by this smoothed point, not the raw finger, so a sudden finger jump
    // reaches the body at kMaxSpeed at most.
    smoothPos = Mathf::SmoothDamp(smoothPos, mousePos, smoothVel, kSmoothTime, kMaxSpeed, Time::fixedDeltaTime);
    if (rb) rb->MovePosition(smoothPos);
    UpdateLine();
    // Measured from the raw finger, so it includes the smoothing lag. UpdateLine has to run first,
    // as it refreshes currentOffset for the body's present rotation.
    if (dragEvent.HasSubscribers()) dragEvent.Invoke((mousePos - (otherRb->position() - currentOffset)).Length());
    if (quaDeo) quaDeo->OnDrag();
}

void Drager::Release() {
    dragging = false;
    if (connectJoint) {
        connectJoint->SetConnectedBody({});
        connectJoint->SetEnabled(false);
    }
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (quaDeo) quaDeo->OnRelease();
    if (releaseEvent.HasSubscribers()) releaseEvent.Invoke();
}

bool Drager::ReadPointer() {
    Camera* camera = Camera::main();
    if (!camera) return false;
    mousePos = camera->ScreenToWorldPoint(Input::pointerPosition());
    return true;
}

void Drager::Grab() {
    if (!rb || !connectJoint || !ReadPointer()) return;
    Collider* hit = Physics2D::OverlapCircle(mousePos, kGrabRadius, dragableLM);
    if (!hit) return;
    Rigidbody2D* body = hit->attachedRigidbody();
    if (!body) return;
    col = hit;
    otherRb = body;

    // Smoothing and the controller's body both restart at the finger; otherwise the spring would
    // begin stretched toward the place where the last drag ended.
    smoothPos = mousePos;
    rb->SetPosition(mousePos);

    const SceneObject& bodyObject = body->sceneObject();
    // Kept in the body's local space so the grab point turns with the body. A press at local (0.5,
    // 0) on a body of scale 2 gives offset (-0.5, 0) and scaleOffset (-1, 0).
    const Vec2 p = bodyObject.InverseTransformPoint(mousePos);
    offset = -p;
    scaleOffset = offset * bodyObject.lossyScale().x;

    connectJoint->SetAnchor({0, 0});
    connectJoint->SetConnectedAnchor(p);
    connectJoint->SetDistance(kSpringDistance);
    connectJoint->SetConnectedBody(otherRb);
    // Reads otherRb, so it must follow the assignment above; the spring is enabled only after its
    // frequency is set.
    ComputeForce();
    connectJoint->SetFrequency(draggerForce);
    connectJoint->SetEnabled(true);

    UpdateLine();
    if (lineRenderer) lineRenderer->SetEnabled(true);

    quaDeo = Extension::GetComponentT<QUADEO>(hit);
    if (quaDeo) quaDeo->OnStartDrag();
    if (SoundManager* sound = SoundManager::instance()) sound->Vibrate(10);
    dragging = true;
}

void Drager::ComputeForce() {
    jointType = 0;
    draggerForce = defaultForce;
    const SceneObject& object = otherRb->sceneObject();
    int n = 0;
    // The hinge is looked for first, so a body with both joints counts only its hinged ancestors.
    if (HingeJoint2D* hinge = object.GetComponent<HingeJoint2D>()) {
        jointType = 1;
        otherHingeJoint = hinge;
        n = JointedAncestors(object, otherHingeJoint);
    } else if (SpringJoint2D* spring = object.GetComponent<SpringJoint2D>()) {
        jointType = 2;
        otherSpringJoint = spring;
        n = JointedAncestors(object, otherSpringJoint);
    }
    // With defaultForce 2.2, two jointed ancestors give 2.2 * 1.1 = 2.42, and none leaves it at
    // 2.2.
    draggerForce = defaultForce * (1 + kChainStiffening * static_cast<float>(n));
}

void Drager::UpdateLine() {
    // Updated even without a line, since the stretch needs it. The offset is negated, so
    // subtracting it lands on the grab point: body at (3, 1), no rotation, (-1, 0) gives (4, 1).
    currentOffset = Extension::PlusAngle(scaleOffset, otherRb->rotation());
    if (!lineRenderer) return;
    lineRenderer->SetPosition(0, Vec3(mousePos));
    lineRenderer->SetPosition(1, Vec3(otherRb->position() - currentOffset));
}

void Drager::Reflect(TypeBuilder<Drager>& t) {
    t.Field("defaultForce", &Drager::defaultForce)
        .Field("dragableLM", &Drager::dragableLM)
        .Field("connectJoint", &Drager::connectJoint)
        .Field("rb", &Drager::rb)
        .Field("lineRenderer", &Drager::lineRenderer)
        .Method("Release", static_cast<void (Drager::*)()>(&Drager::Release));
}
