#pragma once
// AreaTrigger: a trigger area that watches items (QUADEO) entering and leaving it. Under
// triggerOnce each item fires the enter event once, recorded by item rather than by collider,
// collectDoneEvt fires when collectAmount distinct items have entered, and the exit event fires
// once in all. `qd` is the owning item last looked up, so the event methods below, wired to this
// area's own events, act on the item that has just entered or left.
#include <vector>

#include "game/interaction/QUADEO.h"
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"

class AreaTrigger : public engine::Behaviour {
public:
    int collectAmount = 0;                    /// Distinct items after which collectDoneEvt fires; 0 never.
    bool triggerOnce = true;                  /// Each item enters once; the exit event fires once in all.
    bool enter = true;                        /// Handle entries.
    bool stay = false;                        /// Handle overlaps that go on.
    bool exit = false;                        /// Handle exits.
    engine::LayerMask triggerLM;              /// Layers whose colliders count.
    std::vector<engine::Ref<QUADEO>> ignores; /// Items that never fire enter or exit.
    engine::Event triggerCallback;            /// An item entered.
    engine::Event triggerStaycallback;        /// A matching collider stays, every physics step.
    engine::Event triggerExitCallback;        /// An item left.
    engine::Event collectDoneEvt;             /// collectAmount distinct items have entered.

    std::vector<engine::Ref<QUADEO>> triggereds;  // items that fired the enter event, under triggerOnce
    engine::Ref<QUADEO> qd;                       // the owning item last looked up

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // For content events; they act on qd.
    void _changeQDLayer(int layer);           // qd and everything below it onto layer
    void _draggerRelease();                   // the play controller's drag controller lets go
    void _customQDCall();                     // qd's CustomCallBack

    static void Reflect(engine::TypeBuilder<AreaTrigger>& t);

private:
    bool Counts(const engine::Ref<QUADEO>& item) const;  // present and not ignored

    bool exitDropped_ = false;                // under triggerOnce the exit event is gone after its first call
};
