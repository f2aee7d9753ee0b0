#pragma once
// DelayCall: fires onComplete once more than `time` seconds of game time have passed while it
// was enabled, counted from its first start, then disables itself. Re-enabled after firing, it
// fires again on its next frame, as the elapsed time is kept.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

namespace Game {

class DelayCall : public engine::Behaviour {
public:
    float time = 0.8f;            /// Delay, seconds of game time.
    engine::Event onComplete;     /// The delay has passed.

    float t = 0;                  // seconds counted so far

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<DelayCall>& t);
};

}  // namespace Game
