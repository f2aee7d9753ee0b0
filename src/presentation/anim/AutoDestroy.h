#pragma once
// AutoDestroy: removes (or deactivates) its object a while after each enabling, optionally
// fading its sprite out meanwhile. Game time.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteRenderer.h"

class AutoDestroy : public engine::Behaviour {
public:
    float duration = 0;                      /// Seconds until it goes.
    bool disable = false;                    /// Deactivate instead of removing.
    bool fading = false;                     /// Fade the sprite out over duration.
    engine::Ref<engine::SpriteRenderer> sr;  /// The sprite that fades.

    static void Reflect(engine::TypeBuilder<AutoDestroy>& t);  // content fields
    void OnEnable() override;                                  // starts the countdown or the fade

private:
    engine::Routine Countdown();
    void destroy();  // kills the transform's tweens when fading; deactivates or removes the object
};
