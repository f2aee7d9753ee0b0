/*
 * Makes a ragdoll stand while it touches ground. Each physics step probes the ground points, and a
 * change in the result switches all limb balancers together; balancing_ remembers the last result.
 * Separately, Update counts down to random excited sounds. The remaining methods are commands that
 * content can call.
 */
#include "game/toolkit/ragdoll/StandBody.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

// Enabling also undoes an earlier Active(false).
void StandBody::OnEnable() { standActive = true; }

void StandBody::OnDisable() { StopBalancing(); }

void StandBody::FixedUpdate() {
    if (!standActive) return;
    const bool grounded = Grounded();
    // Limbs are told only when contact changes, not on every step.
    if (balancing_ == grounded) return;
    balancing_ = grounded;
    SetLimbs(grounded);
}

void StandBody::Update() {
    // A time of 0 or less keeps the sounds off even while exciting is set, until Exciting(true)
    // draws a new time.
    if (!exciting || exciteTime <= 0) return;
    exciteTime -= Time::deltaTime;
    if (exciteTime > 0) return;
    // Drawn before the sound is attempted, so the countdown goes on even without a sound manager.
    exciteTime = Random::Range(kExciteMin, kExciteMax);
    if (SoundManager* sound = SoundManager::instance()) sound->PlayRndSfx(exitedClips);
}

void StandBody::Active(bool value) {
    // Switching on does not touch the limbs; the next physics step does so if the ground is found.
    standActive = value;
    if (!value) StopBalancing();
}

void StandBody::Ready() {
    if (anchorJoint) anchorJoint->SetEnabled(false);
    ChangeLayer(kReadyLayer);
    readyEvt.Invoke();
}

void StandBody::Scare() {
    if (SoundManager* sound = SoundManager::instance()) sound->_PlaySfx(scareClip);
}

void StandBody::Exciting(bool value) {
    exciting = value;
    // Each call with true restarts the wait, even if he was already excited.
    if (value) exciteTime = Random::Range(kExciteMin, kExciteMax);
}

bool StandBody::Grounded() const {
    // One point in contact is enough, and the search stops there; with no points he never counts
    // as grounded.
    for (const Ref<SceneObject>& point : groundCheckPoints)
        if (point && Physics2D::OverlapCircle(point->position().xy(), checkRad, standingLM)) return true;
    return false;
}

// Limp, and not standing either: switched on again on the ground, the next probe stands him up
// instead of leaving him limp until he is lifted and put down.
void StandBody::StopBalancing() {
    balancing_ = false;
    SetLimbs(false);
}

void StandBody::SetLimbs(bool active) {
    for (const Ref<BodyBalance>& limb : bodyBalances)
        if (limb) limb->Active(active);
}

void StandBody::Reflect(TypeBuilder<StandBody>& t) {
    t.Field("scareClip", &StandBody::scareClip)
        .Field("exitedClips", &StandBody::exitedClips)
        .Field("standingLM", &StandBody::standingLM)
        .Field("checkRad", &StandBody::checkRad)
        .Field("anchorJoint", &StandBody::anchorJoint)
        .Field("groundCheckPoints", &StandBody::groundCheckPoints)
        .Field("bodyBalances", &StandBody::bodyBalances)
        .Field("readyEvt", &StandBody::readyEvt)
        .Field("exciting", &StandBody::exciting)
        .Field("exciteTime", &StandBody::exciteTime)
        .Method("Active", &StandBody::Active)
        .Method("Ready", &StandBody::Ready)
        .Method("Scare", &StandBody::Scare)
        .Method("Exciting", &StandBody::Exciting);
}
