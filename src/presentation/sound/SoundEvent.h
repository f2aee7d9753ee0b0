#pragma once
// SoundEvent: plays one of its clips at random when an event of the level calls _Play.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "presentation/sound/SoundManager.h"

class SoundEvent : public engine::Behaviour {
public:
    std::vector<SoundManager::Clip> clips;  /// One is picked at random.

    static void Reflect(engine::TypeBuilder<SoundEvent>& t);  // content fields and _Play
    void _Play();                                              // a random clip, at once, full volume
};
