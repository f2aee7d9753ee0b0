/*
 * Adds up frame time from Start, then fires onComplete and disables itself.
 */
#include "physics/DelayCall.h"

#include "platform/content/TypeRegistration.h"
#include "platform/core/Time.h"

using namespace engine;

namespace Game {

void DelayCall::Start() { t = 0; }

void DelayCall::Update() {
    t += Time::deltaTime;
    // A sum equal to time still waits: the delay must be exceeded.
    if (t <= time) return;
    onComplete.Invoke();
    SetEnabled(false);
}

void DelayCall::Reflect(TypeBuilder<DelayCall>& t) {
    t.Field("time", &DelayCall::time).Field("onComplete", &DelayCall::onComplete);
}

}  // namespace Game

PP_REGISTER_TYPE(Game::DelayCall, "Game.DelayCall", engine::Behaviour);
