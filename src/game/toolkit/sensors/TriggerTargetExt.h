#pragma once
// TriggerTargetExt: like TriggerTarget, with independent enter and exit halves, each with its
// own once-only switch.
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

class TriggerTargetExt : public engine::Behaviour {
public:
    bool triggerEnterOnce = false;                     /// Fire the enter event for the first entry only.
    bool triggerExitOnce = false;                      /// Fire the exit event for the first exit only.
    std::vector<engine::Ref<engine::Collider>> targets;  /// The colliders that count.
    engine::Event triggerEnterEvt;                     /// A target entered.
    engine::Event triggerExitEvt;                      /// A target left.

    bool firstEntertTriggered = false;                 // the enter event fired at least once
    bool firstExitTriggered = false;                   // the exit event fired at least once

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<TriggerTargetExt>& t);
};
