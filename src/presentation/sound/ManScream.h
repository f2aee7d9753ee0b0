#pragma once
// ManScream: screams a random clip, never over a scream of its own still playing.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "presentation/sound/SoundManager.h"

class ManScream : public engine::Behaviour {
public:
    std::vector<SoundManager::Clip> screamClips;   /// One is picked at random.
    engine::Ref<engine::AudioSource> audioSource;  /// The source of the last scream.

    static void Reflect(engine::TypeBuilder<ManScream>& t);  // content fields and _scream
    void _scream();                                           // unless still screaming
};
