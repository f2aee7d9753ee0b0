/*
 * Hands its clip list to the sound manager, which picks one; without a manager or clips nothing
 * plays.
 */
#include "presentation/sound/SoundEvent.h"

#include "platform/content/TypeBuilder.h"

void SoundEvent::Reflect(engine::TypeBuilder<SoundEvent>& t) {
    t.Field("clips", &SoundEvent::clips).Method("_Play", &SoundEvent::_Play);
}

void SoundEvent::_Play() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayRndSfx(clips);
}
