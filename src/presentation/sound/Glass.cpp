/*
 * Filters collisions by the other object's layer and by relative speed, then asks the sound
 * manager for a random clip at a volume proportional to that speed.
 */
#include "presentation/sound/Glass.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"

namespace {
constexpr float kFullVolumeSpeed = 20;  // m/s at which a clink is at full volume
}

void Glass::Reflect(engine::TypeBuilder<Glass>& t) {
    t.Field("minVel", &Glass::minVel).Field("lm", &Glass::lm).Field("contactClips", &Glass::contactClips);
}

void Glass::OnCollisionEnter(const engine::Collision& collision) {
    if (!lm.Contains(collision.sceneObject().layer())) return;
    const float speed = collision.relativeVelocity().Length();
    if (speed <= minVel) return;
    // A hit at 5 m/s asks for volume 5 ÷ 20 = 0.25.
    if (SoundManager* sound = SoundManager::instance()) sound->PlayRndSfx(0, speed / kFullVolumeSpeed, contactClips);
}
