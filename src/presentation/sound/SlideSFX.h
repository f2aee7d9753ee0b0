#pragma once
// SlideSFX: a looping sliding sound whose loudness follows the contacts that feed it. Each
// contact raises the target by less as it nears 1; the target then sinks, and the volume
// chases it. Once started, the source keeps looping (silent when idle) until disabled.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "presentation/sound/SoundManager.h"

class SlideSFX : public engine::Behaviour {
public:
    int sfxId = 0;                                 /// The number surfaces look it up by.
    bool powerVolume = true;                       /// Contacts raise by volume² rather than volume.
    float volumeDownSpeed = 4;                     /// Target fall, volume units per second.
    SoundManager::Clip clip;                       /// The sliding loop.
    engine::Ref<engine::AudioSource> audioSource;  /// The pooled source playing it.
    float targetVolume = 0;                        /// Volume the source chases, 0..1.

    static void Reflect(engine::TypeBuilder<SlideSFX>& t);  // content fields and _Play
    void Play(float volume, float reduceRatio);             // a contact of that strength
    void _Play(float volume);                               // Play(volume, 0.05)
    void LateUpdate() override;                             // volume chases target; target sinks
    void OnDisable() override;                              // stops and forgets the source
};
