/*
 * Gives cols to the current GamePlay at Start; when there is none at that moment, nothing happens
 * and nothing is retried.
 */
#include "physics/IgnoreLimiter.h"

#include "gameflow/GamePlay.h"
#include "platform/content/TypeRegistration.h"

using namespace engine;

void IgnoreLimiter::Start() {
    if (GamePlay* play = GamePlay::instance()) play->IgnoreLimiter(cols);
}

void IgnoreLimiter::Reflect(TypeBuilder<IgnoreLimiter>& t) { t.Field("cols", &IgnoreLimiter::cols); }

PP_REGISTER_TYPE(IgnoreLimiter, "IgnoreLimiter", engine::Behaviour);
