/*
 * Counts calls from content and, at the required one, shows the marker, schedules the finish and
 * runs completeEvt, in that order.
 */
#include "game/flow/CompleteChecker.h"

#include <utility>

#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Runtime.h"

using namespace engine;

void CompleteChecker::_check() {
    ++current_;
    // Exact equality keeps later checks from scheduling a second finish: with require 2, the third
    // call skips this block.
    if (current_ == require) {
        GamePlay* play = GamePlay::instance();
        if (play && play->completedObj) play->completedObj->SetActive(true);
        Invoke(*this, "done", kFinishDelay, [this] { done(); });
        completeEvt.Invoke();
    }
    // Dropped before it runs, so a check it triggers itself does not run it again.
    std::exchange(onFirstCheckEvt, Event{}).Invoke();
}

void CompleteChecker::done() {
    // The level is looked up when the delay ends, so nothing is finished if it has been cleared
    // meanwhile.
    GamePlay* play = GamePlay::instance();
    if (play && play->playingData.level) play->playingData.level->FinishCurrentPlay();
}

void CompleteChecker::Reflect(TypeBuilder<CompleteChecker>& t) {
    t.Field("require", &CompleteChecker::require)
        .Field("onFirstCheckEvt", &CompleteChecker::onFirstCheckEvt)
        .Field("completeEvt", &CompleteChecker::completeEvt)
        .Method("_check", &CompleteChecker::_check);
}
