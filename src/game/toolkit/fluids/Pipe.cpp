/*
 * Checks the connectors afresh each physics step until all are connected at the same time; an
 * empty slot holds the event back.
 */
#include "game/toolkit/fluids/Pipe.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

void Pipe::FixedUpdate() {
    if (connectDone) return;
    for (const Ref<Connector>& connector : connectors)
        if (!connector || !connector->connected()) return;
    connectDone = true;
    doneEvt.Invoke();
}

void Pipe::Reflect(TypeBuilder<Pipe>& t) {
    t.Field("connectors", &Pipe::connectors).Field("doneEvt", &Pipe::doneEvt);
}
