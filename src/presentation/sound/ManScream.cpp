#include "presentation/sound/ManScream.h"

#include "platform/content/TypeBuilder.h"

void ManScream::Reflect(engine::TypeBuilder<ManScream>& t) {
    t.Field("screamClips", &ManScream::screamClips).Method("_scream", &ManScream::_scream);
}

void ManScream::_scream() {
    // A kept pooled source may be playing someone else's clip by now; only our own screams count.
    if (audioSource && audioSource->isPlaying())
        for (const SoundManager::Clip& clip : screamClips)
            if (clip.get() && audioSource->clip.get() == clip.get()) return;
    if (SoundManager* sound = SoundManager::instance()) audioSource = sound->PlayRndSfx(screamClips);
}
