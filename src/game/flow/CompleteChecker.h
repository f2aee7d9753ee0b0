#pragma once
// Counts checks from the level's content; the required count shows the completion marker and
// finishes the current play 2 s later. The first check also runs onFirstCheckEvt, once.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class CompleteChecker : public engine::Behaviour {
public:
    static constexpr float kFinishDelay = 2;  // seconds of game time from the marker to the finish

    int require = 1;                 /// Checks that complete the play.
    engine::Event onFirstCheckEvt;   /// Run on the first check only.
    engine::Event completeEvt;       /// Run when the required count is reached.

    int current() const { return current_; }  // checks so far

    void _check();  // one more check

    static void Reflect(engine::TypeBuilder<CompleteChecker>& t);

private:
    void done();    // finishes the play of the level being played

    int current_ = 0;
};
