/*
 * Hands its list over once, at start; without a play controller nothing is ignored.
 */
#include "game/toolkit/filters/IgnoreLimiter.h"

#include "game/flow/GamePlay.h"
#include "platform/content/TypeBuilder.h"

using namespace engine;

void IgnoreLimiter::Start() {
    if (GamePlay* play = GamePlay::instance()) play->IgnoreLimiter(cols);
}

void IgnoreLimiter::Reflect(TypeBuilder<IgnoreLimiter>& t) { t.Field("cols", &IgnoreLimiter::cols); }
