#pragma once
// Counts calls from the level's content and runs onCompletedEvt when the count reaches maxCount,
// once per enabling: enabling starts the count again.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class EventCounter : public engine::Behaviour {
public:
    int maxCount = 1;               /// Calls that run the event.
    engine::Event onCompletedEvt;   /// Run when the count reaches maxCount.

    int current() const { return current_; }  // calls since the last enabling

    void OnEnable() override;  // the count starts again
    void _count();             // one more call

    static void Reflect(engine::TypeBuilder<EventCounter>& t);

private:
    int current_ = 0;
};
