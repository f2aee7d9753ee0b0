#pragma once
// LoopSource: loops its clip from start until stopped, then lets the last second play out.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "presentation/sound/SoundManager.h"

class LoopSource : public engine::Behaviour {
public:
    SoundManager::Clip clip;                       /// The loop.
    engine::Ref<engine::AudioSource> audioSource;  /// The pooled source playing it.

    static void Reflect(engine::TypeBuilder<LoopSource>& t);  // content fields and _stop
    void Start() override;                                     // starts the loop
    void OnDisable() override;                                 // _stop
    void _stop();                                              // the last second plays out
};
