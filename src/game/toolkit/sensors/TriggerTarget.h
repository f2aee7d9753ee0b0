#pragma once
// TriggerTarget: fires triggerEnterEvt when one of the listed colliders itself (not another
// collider of its body, nor a child) starts to overlap this trigger; with triggerOnce, only the
// first time.
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

class TriggerTarget : public engine::Behaviour {
public:
    bool triggerOnce = false;                          /// Fire for the first entry only.
    std::vector<engine::Ref<engine::Collider>> targets;  /// The colliders that count.
    engine::Event triggerEnterEvt;                     /// A target entered.

    bool firstTriggered = false;                       // fired at least once

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<TriggerTarget>& t);
};
