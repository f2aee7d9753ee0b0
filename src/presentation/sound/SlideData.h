#pragma once
// SlideData: which sliding sound a surface feeds, and for which layers of touching bodies.
#include "platform/content/TypeBuilder.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"

class SlideSFX;

struct SlideData {
    int sfxId = 0;                   /// Number of the sliding-sound player.
    engine::LayerMask slideLM;       /// Layers whose first touch sounds it.
    engine::Ref<SlideSFX> slideSfx;  /// The player found for sfxId; none when no player has it.

    static void Reflect(engine::TypeBuilder<SlideData>& t);  // content fields
};
