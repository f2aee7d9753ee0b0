/*
 * Takes a source from the sound manager at start, makes it loop and holds it until a stop, which
 * comes from a content event or from disabling.
 */
#include "presentation/sound/LoopSource.h"

#include <algorithm>

#include "platform/content/TypeBuilder.h"

namespace {
constexpr double kTailSeconds = 1;  // what plays out after a stop
}

void LoopSource::Reflect(engine::TypeBuilder<LoopSource>& t) {
    t.Field("clip", &LoopSource::clip).Method("_stop", &LoopSource::_stop);
}

void LoopSource::Start() {
    SoundManager* sound = SoundManager::instance();
    audioSource = sound ? sound->PlaySfx(clip, 0, 1, false) : nullptr;
    if (audioSource) audioSource->loop = true;
}

void LoopSource::OnDisable() { _stop(); }

void LoopSource::_stop() {
    if (!audioSource) return;
    audioSource->loop = false;
    // A 5 s clip jumps to 4 s; one shorter than the tail goes to 0, never to a negative time.
    if (audioSource->clip) audioSource->SetTime(std::max(0.0, audioSource->clip->length() - kTailSeconds));
    // Letting go makes a second stop harmless to whatever the pooled source plays next.
    audioSource = nullptr;
}
