/*
 * Runs one burst at a time as a routine: _tap counts and starts it, Burst spreads the drops over
 * frames, and Spawn launches each one. The pool in drops_ grows only when Reuse finds no drop
 * switched off.
 */
#include "game/toolkit/fluids/PeeEngine.h"

#include "platform/content/Instantiate.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Random.h"

using namespace engine;

void PeeEngine::_tap() {
    if (peeing || currentRound >= round) return;
    ++currentRound;
    StartRoutine(Burst());
}

void PeeEngine::OnDisable() { peeing = false; }

Routine PeeEngine::Burst() {
    peeing = true;
    // A nominal 100 gives 70 to 130 drops. With a small dropPerCount the result can be zero or
    // less; the loop is then skipped, but the start and end events still fire.
    int n = dropPerCount + Random::Range(-kDropCountSpread, kDropCountSpread + 1);
    onPeeCallback.Invoke();
    while (n > 0) {
        co_await NextFrame{};
        // Counts divisible by three wait one frame and the others two, so n = 6, 5, 4 take 1 + 2 +
        // 2 = 5 frames.
        if (n % 3 != 0) co_await NextFrame{};
        --n;
        Spawn();
    }
    // Cleared before the end events, so a handler can call _tap and start the next burst at once.
    peeing = false;
    if (currentRound < round)
        onPeeDoneCallback.Invoke();
    else
        onPeeOut.Invoke();
}

Rigidbody2D* PeeEngine::Spawn() {
    if (!spawnPoint) return nullptr;
    Rigidbody2D* drop = Reuse();
    if (!drop) {
        if (!pissDropPrefab) return nullptr;
        drop = &Instantiate(*pissDropPrefab, &sceneObject());
        drop->sceneObject().SetActive(true);  // a template kept switched off still makes live drops
        drops_.emplace_back(drop);
    }
    drop->SetPosition(spawnPoint->position().xy());
    drop->SetRotation(0);
    // A reused drop still carries the spin and speed of its last flight, so both are overwritten.
    drop->SetAngularVelocity(0);
    drop->SetVelocity(spawnPoint->up() * kDropSpeed);
    return drop;
}

Rigidbody2D* PeeEngine::Reuse() {
    const size_t count = drops_.size();
    for (size_t looked = 0; looked < count; ++looked) {
        // The remainder wraps the search: with five drops and nextFree_ at 5, it begins again at
        // 0.
        const size_t index = (nextFree_ + looked) % count;
        Rigidbody2D* drop = drops_[index].get();
        if (!drop || drop->sceneObject().activeSelf()) continue;
        nextFree_ = index + 1;
        drop->sceneObject().SetActive(true);
        return drop;
    }
    return nullptr;
}

void PeeEngine::Reflect(TypeBuilder<PeeEngine>& t) {
    t.Field("round", &PeeEngine::round)
        .Field("dropPerCount", &PeeEngine::dropPerCount)
        .Field("pissDropPrefab", &PeeEngine::pissDropPrefab)
        .Field("spawnPoint", &PeeEngine::spawnPoint)
        .Field("onPeeCallback", &PeeEngine::onPeeCallback)
        .Field("onPeeDoneCallback", &PeeEngine::onPeeDoneCallback)
        .Field("onPeeOut", &PeeEngine::onPeeOut)
        .Method("_tap", &PeeEngine::_tap);
}
