#pragma once
// TimeChecker: once armed by _check, counts `duration` down in game time and then ends the
// current play of the level being played. Since duration stays at or below 0, that happens once.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class TimeChecker : public engine::Behaviour {
public:
    float duration = 0;           /// Seconds left once armed.
    bool check = false;           /// Armed.

    void Update() override;       // counts down while armed; at 0 finishes the level's play

    // For content events.
    void _check();                // arms the countdown

    static void Reflect(engine::TypeBuilder<TimeChecker>& t);
};
