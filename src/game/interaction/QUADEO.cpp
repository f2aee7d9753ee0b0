/*
 * Turns the drag hooks into content events, and gives content simple actions on the item's layers
 * and gravity. The hooks are virtual, so a derived item that overrides one must call the base
 * version to keep its event running.
 */
#include "game/interaction/QUADEO.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

void QUADEO::OnStartDrag() {
    startDragEvt.Invoke();
    // Emptied only after the invoke, so the first drag runs it in full. Turning startOnce off
    // later does not bring the event back.
    if (startOnce) startDragEvt = Event{};
}

void QUADEO::OnDrag() {}

void QUADEO::OnRelease() {
    if (releaseOnce) {
        if (released) return;
        // Set before the invoke, so a release raised from inside releaseEvt returns above instead
        // of running the event again.
        released = true;
    }
    releaseEvt.Invoke();
}

void QUADEO::CustomCallBack() {}

void QUADEO::ChangeLayer(int layer) { Extension::SetLayerToEntireObject(sceneObject(), layer); }

void QUADEO::_changeLayer(int layer) { ChangeLayer(layer); }

void QUADEO::_changeSelfLayer(int layer) { sceneObject().SetLayer(layer); }

void QUADEO::_changeGravityScale(float value) {
    for (Rigidbody2D* body : sceneObject().GetComponentsInChildren<Rigidbody2D>(false)) body->SetGravityScale(value);
}

void QUADEO::_customCallback() { CustomCallBack(); }

void QUADEO::Reflect(TypeBuilder<QUADEO>& t) {
    t.Field("startOnce", &QUADEO::startOnce)
        .Field("releaseOnce", &QUADEO::releaseOnce)
        .Field("startDragEvt", &QUADEO::startDragEvt)
        .Field("releaseEvt", &QUADEO::releaseEvt)
        .Field("released", &QUADEO::released)
        .Method("ChangeLayer", &QUADEO::ChangeLayer)
        .Method("_changeLayer", &QUADEO::_changeLayer)
        .Method("_changeSelfLayer", &QUADEO::_changeSelfLayer)
        .Method("_changeGravityScale", &QUADEO::_changeGravityScale)
        .Method("_customCallback", &QUADEO::_customCallback);
}
