#pragma once
// TriggerLayer: fires triggerEvt when a collider on one of the triggerLM layers starts to
// overlap this trigger; with checkOnce, only for the first.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"

class TriggerLayer : public engine::Behaviour {
public:
    bool checkOnce = false;       /// Fire for the first matching collider only.
    engine::LayerMask triggerLM;  /// Layers whose colliders count.
    engine::Event triggerEvt;     /// A matching collider entered.

    bool wasChecked = false;      // fired once under checkOnce

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<TriggerLayer>& t);
};
