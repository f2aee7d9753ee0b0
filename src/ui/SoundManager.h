#pragma once
// Placeholder of the sound manager: it takes the music playlist and the effect requests and
// plays nothing yet, as if music and effects were switched off. The sound work replaces it.
#include <vector>

#include "foundation/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Asset.h"

class SoundManager : public Singleton<SoundManager> {
public:
    using Clip = engine::Asset<engine::AudioClip>;

    void PlayBGMusics(const std::vector<Clip>& clips);                                   // the background playlist
    engine::AudioSource* PlaySfx(const Clip& clip, float delay, float volume, bool loop);  // the source used; none while effects are off
};
