/*
 * Plays a clip on collision with a volume taken from this body's own speed, not the relative speed
 * of the two. Collisions are ignored until Start has found the body.
 */
#include "presentation/sound/Impact.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"

void Impact::Reflect(engine::TypeBuilder<Impact>& t) {
    t.Field("lm", &Impact::lm).Field("minForce", &Impact::minForce).Field("maxForce", &Impact::maxForce).Field("clip", &Impact::clip);
}

void Impact::Start() { rb = GetComponent<engine::Rigidbody2D>(); }

void Impact::OnCollisionEnter(const engine::Collision& collision) {
    if (!rb || !lm.Contains(collision.sceneObject().layer())) return;
    const float speed = rb->velocity().Length();
    if (speed < minForce) return;
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    // PlaySfx gives null when effects are off. Speed 2 with maxForce 4 sets the volume to 0.5.
    if (engine::AudioSource* source = sound->PlaySfx(clip, 0, 1, false)) source->volume = speed / maxForce;
}
