/*
 * Adds up frame time while enabled and raises its event before switching itself off, so a handler
 * that enables this component is overruled by the last line.
 */
#include "game/toolkit/sensors/DelayCall.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Time.h"

using namespace engine;

namespace Game {

void DelayCall::Start() { t = 0; }

void DelayCall::Update() {
    t += Time::deltaTime;
    if (t <= time) return;
    onComplete.Invoke();
    SetEnabled(false);
}

void DelayCall::Reflect(TypeBuilder<DelayCall>& t) {
    t.Field("time", &DelayCall::time).Field("onComplete", &DelayCall::onComplete);
}

}  // namespace Game
