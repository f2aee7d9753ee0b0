/*
 * Counts duration down while check is set and finishes the level's current play when it runs out.
 * The value then left at 0 or below keeps Update from firing again, and a duration that starts at
 * 0 never fires.
 */
#include "game/toolkit/sensors/TimeChecker.h"

#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Time.h"

using namespace engine;

void TimeChecker::Update() {
    if (!check || duration <= 0) return;
    duration -= Time::deltaTime;
    if (duration > 0) return;
    GamePlay* play = GamePlay::instance();
    if (play && play->playingData.level) play->playingData.level->FinishCurrentPlay();
}

void TimeChecker::_check() { check = true; }

void TimeChecker::Reflect(TypeBuilder<TimeChecker>& t) {
    t.Field("duration", &TimeChecker::duration).Field("check", &TimeChecker::check).Method("_check", &TimeChecker::_check);
}
