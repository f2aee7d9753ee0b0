#pragma once
// OngChuyenNuoc: the water-pipe item. It starts plugged into its first socket (a slider keeps it
// on one axis, a spring pulls it in); pulled out hard enough it unplugs, and dragged into a socket
// of `targets` within 30 degrees it plugs in again. A trigger area's _customQDCall starts the
// transfer: drops come out of waterSpawnPoint every 0.7 s, the line fills over 15 s and the play
// finishes 4 s after the start. Drops (layer 4) touching the item shrink and vanish after a grace.
#include <vector>

#include "game/interaction/QUADEO.h"
#include "game/toolkit/fluids/LineFill.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Asset.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SliderJoint2D.h"
#include "platform/physics/SpringJoint2D.h"

class OngChuyenNuoc : public QUADEO {
public:
    using Clip = engine::Asset<engine::AudioClip>;

    static constexpr int kDropLayer = 4;             // the drops it sucks up
    static constexpr int kTransferLayer = 12;        // the item while it transfers
    static constexpr float kSlideTravel = 0.64f;     // slider range, world units
    static constexpr float kPlugAngle = 30;          // degrees between its up axis and the socket's right axis
    static constexpr float kUnplugAngle = 160;       // degrees between the slider's pull and the socket's right axis
    static constexpr float kAnchorGive = 0.1f;       // share of the way the spring's anchor moves on a release
    static constexpr float kDropInterval = 0.7f;     // seconds between transferred drops
    static constexpr float kDropClipDelay = 0.2f;    // seconds
    static constexpr float kFillDelay = 0.8f;        // seconds from the transfer's start to the line's filling
    static constexpr float kFillDuration = 15;       // seconds the line takes to fill
    static constexpr float kMarkerDelay = 1;         // seconds to the completion marker
    static constexpr float kFinishDelay = 3;         // seconds from the marker to the end of the play
    static constexpr float kShrinkSpeed = 0.3f;      // scale units per second

    Clip withdrawClip;                                          /// Unplugging.
    Clip injectClip;                                            /// The transfer starts.
    Clip waterDropClip;                                         /// Each transferred drop.
    float pullForce = 50;                                       /// Spring reaction force, N, above which the item gives way.
    float breakForce = 80;                                      /// Slider reaction force, N, above which the item unplugs.
    engine::Ref<LineFill> lineFill;                             /// The line that shows the transfer.
    engine::Ref<engine::SceneObject> waterSpawnPoint;           /// Where drops appear during the transfer.
    engine::Ref<engine::Collider> waterPrefab;                  /// The drop.
    std::vector<engine::Ref<engine::Collider>> targets;         /// Sockets: where it starts, then the one the transfer needs.
    engine::Ref<engine::SliderJoint2D> slideJoint;              /// Keeps the item in its socket along one axis.
    engine::Ref<engine::SpringJoint2D> springJoint;             /// Pulls the item into its socket.
    std::vector<engine::Ref<engine::Collider>> waterIgnoreCols; /// Never collide with transferred drops.
    float hutNuocDelay = 0.5f;                                  /// Contact time with drops, s, before sucking starts.
    engine::Vec3 waterTargetScale{0.2f, 0.2f, 1};               /// Scale sucked drops shrink to.

    engine::Ref<engine::Rigidbody2D> rb;      // its own body
    engine::Ref<engine::Collider> target;     // the current socket
    bool connected = false;                   // plugged in
    bool transporting = false;                // the transfer runs
    bool dragging = false;                    // the player drags it
    float spawnTime = 0;                      // game time of the next drop
    engine::Ref<engine::Collider> waterDrop;  // the last transferred drop

    void Start() override;
    void Update() override;                                          // transferred drops
    void FixedUpdate() override;                                     // unplug and give-way checks
    void OnTriggerEnter(engine::Collider& other) override;           // plugging in
    void OnCollisionStay(const engine::Collision& collision) override;  // sucking drops
    void OnDrag() override;
    void OnRelease() override;       // the spring's anchor gives a tenth; never the release event
    void CustomCallBack() override;  // starts the transfer

    void fill();        // the line fills
    void disconnect();  // unplugs

    static void Reflect(engine::TypeBuilder<OngChuyenNuoc>& t);

private:
    engine::Routine Finish();
    engine::Routine FillLater();
    void PlugInto(engine::Collider& socket);
    void SpawnDrop();
    void Suck(engine::SceneObject& drop);
};
