#pragma once
// Drager: the play scene's single drag controller. A press over a grabbable collider ties the
// body under the finger to the controller's own kinematic body with a spring; every physics
// step the controller's body follows a smoothed copy of the finger and a line is drawn from the
// finger to the grab point. The grabbed item (QUADEO) and any listeners hear when a drag
// starts, goes on and ends. Bodies at the end of hinge or spring chains are pulled a little
// stiffer, so long chains do not lag behind the finger.
#include "foundation/Extension.h"
#include "foundation/Gen.h"
#include "game/interaction/DragEvent.h"
#include "game/interaction/QUADEO.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
class Collider;
class HingeJoint2D;
class LineRenderer;
class SpringJoint2D;
}  // namespace engine

class Drager : public engine::Behaviour {
public:
    static constexpr float kGrabRadius = 0.15f;     // world units around the finger
    static constexpr float kSpringDistance = 0.005f;
    static constexpr float kSmoothTime = 0.1f;      // seconds
    static constexpr float kMaxSpeed = 20;          // world units per second
    static constexpr float kChainStiffening = 0.05f;  // extra frequency share per jointed ancestor

    // Set in content.
    float defaultForce = 2.2f;                       /// Base spring frequency, Hz.
    engine::LayerMask dragableLM;                    /// Layers whose colliders can be grabbed.
    engine::Ref<engine::SpringJoint2D> connectJoint; /// Spring on the controller's body; its damping ratio is content.
    engine::Ref<engine::Rigidbody2D> rb;             /// The controller's own body, moved only by the controller.
    engine::Ref<engine::LineRenderer> lineRenderer;  /// The pull line, two points.

    // Raised by the controller.
    DragEvent dragEvent;                             // every physics step of a drag, with the stretch
    Gen releaseEvent;                                // every release

    // Working state.
    engine::Vec2 offset;                             // minus the grab point, grabbed body's local coordinates
    engine::Vec2 scaleOffset;                        // offset times the body's world x scale
    engine::Vec2 currentOffset;                      // scaleOffset turned by the body's rotation
    engine::Vec2 mousePos;                           // the finger, world
    engine::Ref<engine::Collider> col;               // the collider grabbed
    engine::Ref<engine::Rigidbody2D> otherRb;        // its body
    float draggerForce = 0;                          // spring frequency of this drag, Hz
    bool dragging = false;
    engine::Ref<QUADEO> quaDeo;                      // owning item of the last grab; kept after a release
    engine::Vec2 smoothPos;                          // the smoothed finger
    engine::Vec2 smoothVel;                          // its smoothing velocity; carried from drag to drag
    int jointType = 0;                               // 0 free, 1 hinged, 2 on a spring
    engine::Ref<engine::HingeJoint2D> otherHingeJoint;    // last hinge met walking up the chain
    engine::Ref<engine::SpringJoint2D> otherSpringJoint;  // last spring met walking up the chain

    void Awake() override;        // hides the pull line; reports a missing body or spring
    void Update() override;       // grabs on a press over a grabbable collider
    void FixedUpdate() override;  // pulls, or releases once the finger is up or the body gone

    void Release();               // lets go now; with nothing held still tells the last item and listeners
    template <class T>
    void Release(const T* obj);   // lets go only when the grabbed body belongs to obj

    static void Reflect(engine::TypeBuilder<Drager>& t);

private:
    bool ReadPointer();           // mousePos from the primary pointer; false without a camera
    void Grab();
    void ComputeForce();          // jointType and draggerForce from the grabbed body's chain
    void UpdateLine();            // currentOffset and both line points from the body's pose
};

template <class T>
void Drager::Release(const T* obj) {
    if (!otherRb) return;
    const T* owner = Extension::GetComponentT<T>(otherRb.get());
    if (owner && owner == obj) Release();
}
