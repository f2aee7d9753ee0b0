/*
 * Turns collider overlaps into content events, with separate switches for entry, stay and exit.
 * Entry and exit look up the item behind the collider into qd before filtering it and then raise
 * their event, so handlers can reach the item through the underscore methods. Under triggerOnce,
 * triggereds remembers the items and exitDropped_ closes the exit path for good.
 */
#include "game/toolkit/sensors/AreaTrigger.h"

#include "foundation/Extension.h"
#include "game/flow/GamePlay.h"
#include "game/interaction/Drager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider.h"

using namespace engine;

bool AreaTrigger::Counts(const Ref<QUADEO>& item) const { return item && !Extension::Contains(ignores, item); }

void AreaTrigger::OnTriggerEnter(Collider& other) {
    if (!enter) return;
    qd = Extension::GetComponentT<QUADEO>(&other);
    if (!Counts(qd) || !Extension::Contains(triggerLM, other.sceneObject().layer())) return;
    if (!triggerOnce) {
        triggerCallback.Invoke();
        return;
    }
    // An item with several colliders can enter once for each of them; the later ones stop here.
    if (Extension::Contains(triggereds, qd)) return;
    // A callback that switches the item off runs our exit at once, which looks qd up again.
    const Ref<QUADEO> entered = qd;
    triggerCallback.Invoke();
    triggereds.push_back(entered);
    // Tests for equality because the list grows by one per new item: with collectAmount 3, the
    // third item fires this and the fourth does not.
    if (static_cast<int>(triggereds.size()) == collectAmount) collectDoneEvt.Invoke();
}

// Needs no item: a loose collider counts too, ignores is not consulted and qd stays as it was.
void AreaTrigger::OnTriggerStay(Collider& other) {
    if (stay && Extension::Contains(triggerLM, other.sceneObject().layer())) triggerStaycallback.Invoke();
}

void AreaTrigger::OnTriggerExit(Collider& other) {
    if (!exit || exitDropped_) return;
    qd = Extension::GetComponentT<QUADEO>(&other);
    if (!Counts(qd) || !Extension::Contains(triggerLM, other.sceneObject().layer())) return;
    triggerExitCallback.Invoke();
    if (triggerOnce) exitDropped_ = true;
}

void AreaTrigger::_changeQDLayer(int layer) {
    if (qd) qd->ChangeLayer(layer);
}

// Does nothing when there is no play controller or it has no drag controller.
void AreaTrigger::_draggerRelease() {
    GamePlay* play = GamePlay::instance();
    if (play && play->dragger) play->dragger->Release();
}

void AreaTrigger::_customQDCall() {
    if (qd) qd->CustomCallBack();
}

void AreaTrigger::Reflect(TypeBuilder<AreaTrigger>& t) {
    t.Field("collectAmount", &AreaTrigger::collectAmount)
        .Field("triggerOnce", &AreaTrigger::triggerOnce)
        .Field("enter", &AreaTrigger::enter)
        .Field("stay", &AreaTrigger::stay)
        .Field("exit", &AreaTrigger::exit)
        .Field("triggerLM", &AreaTrigger::triggerLM)
        .Field("ignores", &AreaTrigger::ignores)
        .Field("triggerCallback", &AreaTrigger::triggerCallback)
        .Field("triggerStaycallback", &AreaTrigger::triggerStaycallback)
        .Field("triggerExitCallback", &AreaTrigger::triggerExitCallback)
        .Field("collectDoneEvt", &AreaTrigger::collectDoneEvt)
        .Method("_changeQDLayer", &AreaTrigger::_changeQDLayer)
        .Method("_draggerRelease", &AreaTrigger::_draggerRelease)
        .Method("_customQDCall", &AreaTrigger::_customQDCall);
}
