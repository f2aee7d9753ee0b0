/*
 * The count rises before an exact comparison, so with maxCount 3 the third call runs the event and
 * the fourth does not.
 */
#include "game/flow/EventCounter.h"

#include "platform/content/TypeBuilder.h"

void EventCounter::OnEnable() { current_ = 0; }

void EventCounter::_count() {
    if (++current_ == maxCount) onCompletedEvt.Invoke();
}

void EventCounter::Reflect(engine::TypeBuilder<EventCounter>& t) {
    t.Field("maxCount", &EventCounter::maxCount)
        .Field("onCompletedEvt", &EventCounter::onCompletedEvt)
        .Method("_count", &EventCounter::_count);
}
