#pragma once
// Placeholder of a sliding-sound player: only its number, by which sliding surfaces find it.
// The sound work replaces it.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class SlideSFX : public engine::Behaviour {
public:
    int sfxId = 0;  /// The number surfaces look it up by.

    static void Reflect(engine::TypeBuilder<SlideSFX>& t);
};
