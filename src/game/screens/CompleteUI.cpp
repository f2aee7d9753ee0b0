/*
 * Switches the completion screen on and off together with the particle effect owned by GamePlay,
 * which is looked up on each call, so the screen still works without it.
 */
#include "game/screens/CompleteUI.h"

#include "game/flow/GamePlay.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEffect.h"
#include "presentation/sound/SoundManager.h"

void CompleteUI::Show() {
    sceneObject().SetActive(true);
    GamePlay* play = GamePlay::instance();
    if (play && play->completePS) play->completePS->Play();
    // Close stops the particles but does not touch this sound.
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(confettiClip, 0, 1, false);
}

void CompleteUI::Close() {
    sceneObject().SetActive(false);
    GamePlay* play = GamePlay::instance();
    if (play && play->completePS) play->completePS->Stop();
}

void CompleteUI::Reflect(engine::TypeBuilder<CompleteUI>& t) {
    t.Field("confettiClip", &CompleteUI::confettiClip).Method("Show", &CompleteUI::Show).Method("Close", &CompleteUI::Close);
}
