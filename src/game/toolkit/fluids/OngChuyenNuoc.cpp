/*
 * Keeps the item's state in three flags: connected, dragging and transporting. The drag callbacks
 * set dragging, a trigger entry can plug the item in through PlugInto, and FixedUpdate reads the
 * joint forces to call disconnect or OnRelease. CustomCallBack starts the transfer only from the
 * connected state; Update then makes the drops while two routines time the filling and the end of
 * the play. Sucking up drops depends on collision contacts alone, not on these flags.
 */
#include "game/toolkit/fluids/OngChuyenNuoc.h"

#include <string>

#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "game/interaction/Drager.h"
#include "platform/content/Instantiate.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics2D.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

namespace {

// Angle between two axes, 0 when either has no length.
float AxisAngle(Vec2 a, Vec2 b) {
    // A joint that reports no force gives no direction; the 0 returned here then fails the unplug
    // test, which needs more than kUnplugAngle.
    if (a.SqrLength() == 0 || b.SqrLength() == 0) return 0;
    return Mathf::Angle(a, b);
}

void Play(const OngChuyenNuoc::Clip& clip, float delay = 0) {
    if (SoundManager* sound = SoundManager::instance(); sound && clip) sound->PlaySfx(clip, delay, 1, false);
}

}  // namespace

void OngChuyenNuoc::Start() {
    rb = GetComponent<Rigidbody2D>();
    target = targets.empty() ? Ref<Collider>() : targets.front();
    if (slideJoint) slideJoint->SetLimits({0, kSlideTravel});
    connected = true;
}

void OngChuyenNuoc::OnDrag() { dragging = true; }

void OngChuyenNuoc::OnRelease() {
    if (springJoint && rb) {
        const Rigidbody2D* socket = springJoint->connectedBody().get();
        // The connected anchor lives in the socket body's space (world space without one).
        const Vec2 body = socket ? socket->sceneObject().InverseTransformPoint(rb->position()) : rb->position();
        const Vec2 anchor = springJoint->connectedAnchor();
        // Each call closes a tenth of the remaining gap: an anchor at 1 with the body at 2 moves
        // to 1.1, then to 1.19 if the body stays there.
        springJoint->SetConnectedAnchor(anchor + (body - anchor) * kAnchorGive);
    }
    dragging = false;
}

void OngChuyenNuoc::OnTriggerEnter(Collider& other) {
    // A plugged item ignores other sockets, and a loose one that drifts into a socket without
    // being dragged stays loose.
    if (!dragging || connected) return;
    bool isSocket = false;
    for (const Ref<Collider>& socket : targets) isSocket = isSocket || socket.get() == &other;
    if (!isSocket) return;
    target = &other;
    // The angle is tested only on entry, so an item turned the right way while already inside must
    // leave and enter again.
    if (AxisAngle(sceneObject().up(), other.sceneObject().right()) > kPlugAngle) return;
    PlugInto(other);
}

void OngChuyenNuoc::PlugInto(Collider& socket) {
    Rigidbody2D* socketBody = socket.sceneObject().GetComponent<Rigidbody2D>();
    if (springJoint) {
        springJoint->SetEnabled(true);
        springJoint->SetConnectedBody(socketBody);
    }
    if (slideJoint) {
        // This range mirrors the one set in Start: -0.64 to 0 here, 0 to 0.64 there.
        slideJoint->SetLimits({-kSlideTravel, 0});
        slideJoint->SetEnabled(true);
        slideJoint->SetConnectedBody(socketBody);
    }
    connected = true;
}

void OngChuyenNuoc::FixedUpdate() {
    if (slideJoint && target) {
        const Vec2 pull = slideJoint->reactionForce();
        // Direction and strength must both pass: with the default breakForce, 100 N at 170 degrees
        // to the socket's right axis unplugs the item, but 100 N at 90 degrees does not.
        if (slideJoint->enabled() && AxisAngle(pull, target->sceneObject().right()) > kUnplugAngle &&
            pull.Length() > breakForce)
            disconnect();
    }
    // After a disconnect just above, the spring is already off, so one step never both unplugs the
    // item and moves its anchor.
    if (springJoint && springJoint->enabled()) {
        const float force = springJoint->reactionForce().Length();
        Log::Info(std::to_string(force));
        // Giving way shares the path of a normal release, so it also clears dragging; the item
        // cannot plug in again until OnDrag sets it.
        if (force > pullForce) OnRelease();
    }
}

void OngChuyenNuoc::disconnect() {
    if (slideJoint) slideJoint->SetEnabled(false);
    if (springJoint) springJoint->SetEnabled(false);
    connected = false;
    Play(withdrawClip);
}

void OngChuyenNuoc::CustomCallBack() {
    if (!connected || transporting) return;
    // The transfer needs a second entry in targets; without one the method leaves before any state
    // but target has changed.
    target = targets.size() > 1 ? targets[1] : Ref<Collider>();
    if (!target) return;
    GamePlay* play = GamePlay::instance();
    if (play && play->dragger) play->dragger->Release();
    transporting = true;
    ChangeLayer(kTransferLayer);
    StartRoutine(FillLater());
    // Both routines run side by side: filling starts at 0.8 s and the play finishes at 1 + 3 = 4
    // s, with the line only 3.2 s into its 15.
    StartRoutine(Finish());
    Play(injectClip);
}

Routine OngChuyenNuoc::FillLater() {
    co_await WaitSeconds{kFillDelay};
    fill();
}

void OngChuyenNuoc::fill() {
    if (lineFill) lineFill->Fill(kFillDuration);
}

Routine OngChuyenNuoc::Finish() {
    co_await WaitSeconds{kMarkerDelay};
    GamePlay* play = GamePlay::instance();
    if (play && play->completedObj) play->completedObj->SetActive(true);
    co_await WaitSeconds{kFinishDelay};
    // The game manager is looked up again because it may have changed or gone during the wait.
    play = GamePlay::instance();
    if (play && play->playingData.level) play->playingData.level->FinishCurrentPlay();
}

void OngChuyenNuoc::Update() {
    if (!transporting || Time::time <= spawnTime) return;
    // The gap counts from the frame that made the drop, so a late frame delays later drops instead
    // of causing several at once. With spawnTime at 0, the first drop comes without waiting for an
    // interval.
    spawnTime = static_cast<float>(Time::time) + kDropInterval;
    SpawnDrop();
}

void OngChuyenNuoc::SpawnDrop() {
    if (!waterPrefab || !waterSpawnPoint) return;
    GamePlay* play = GamePlay::instance();
    SceneObject* level = play && play->playingData.level ? &play->playingData.level->sceneObject() : nullptr;
    Collider& drop = Instantiate(*waterPrefab, level);
    drop.sceneObject().SetPosition(waterSpawnPoint->position());
    drop.sceneObject().SetRotation(0);
    // Ignoring works on pairs of colliders, so every new drop has to be paired with the whole list
    // again.
    for (const Ref<Collider>& col : waterIgnoreCols)
        if (col) Physics2D::IgnoreCollision(*col, drop);
    waterDrop = &drop;
    Play(waterDropClip, kDropClipDelay);
}

void OngChuyenNuoc::OnCollisionStay(const Collision& collision) {
    Rigidbody2D* body = collision.rigidbody();
    if (body && body->sceneObject().layer() == kDropLayer) Suck(body->sceneObject());
}

void OngChuyenNuoc::Suck(SceneObject& drop) {
    // One countdown serves all drops and is not refilled: 0.5 s lasts 25 contact calls at a 0.02 s
    // step, and two drops touching at once use it up twice as fast.
    if (hutNuocDelay > 0) {
        hutNuocDelay -= Time::fixedDeltaTime;
        return;
    }
    const Vec3 scale = drop.localScale();
    // Only x decides. MoveTowards stops exactly at the target scale, so a shrinking drop reaches
    // this test and is destroyed on its next contact.
    if (scale.x <= waterTargetScale.x) {
        Destroy(drop);
        return;
    }
    drop.SetLocalScale(Mathf::MoveTowards(scale, waterTargetScale, kShrinkSpeed * Time::fixedDeltaTime));
}

void OngChuyenNuoc::Reflect(TypeBuilder<OngChuyenNuoc>& t) {
    t.Field("withdrawClip", &OngChuyenNuoc::withdrawClip)
        .Field("injectClip", &OngChuyenNuoc::injectClip)
        .Field("waterDropClip", &OngChuyenNuoc::waterDropClip)
        .Field("pullForce", &OngChuyenNuoc::pullForce)
        .Field("breakForce", &OngChuyenNuoc::breakForce)
        .Field("lineFill", &OngChuyenNuoc::lineFill)
        .Field("waterSpawnPoint", &OngChuyenNuoc::waterSpawnPoint)
        .Field("waterPrefab", &OngChuyenNuoc::waterPrefab)
        .Field("targets", &OngChuyenNuoc::targets)
        .Field("slideJoint", &OngChuyenNuoc::slideJoint)
        .Field("springJoint", &OngChuyenNuoc::springJoint)
        .Field("waterIgnoreCols", &OngChuyenNuoc::waterIgnoreCols)
        .Field("hutNuocDelay", &OngChuyenNuoc::hutNuocDelay)
        .Field("waterTargetScale", &OngChuyenNuoc::waterTargetScale);
}
