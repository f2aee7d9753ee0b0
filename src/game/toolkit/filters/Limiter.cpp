#include "game/toolkit/filters/Limiter.h"

#include "game/flow/GameManager.h"
#include "platform/content/TypeBuilder.h"

using namespace engine;

void Limiter::Start() {
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    const float halfHeight = manager->camRatio * GameManager::kHalfHeightPerRatio;
    if (topLimit) topLimit->SetPosition({0, halfHeight + 1, topLimit->position().z});
    if (botLimit) botLimit->SetPosition({0, -(halfHeight - 1), botLimit->position().z});
}

void Limiter::Reflect(TypeBuilder<Limiter>& t) { t.Field("topLimit", &Limiter::topLimit).Field("botLimit", &Limiter::botLimit); }
