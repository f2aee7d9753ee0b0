#pragma once
// CountSensor: a counter driven by content events; onComplete fires each time the count
// reaches `target` exactly on the way up.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

namespace Game {

class CountSensor : public engine::Behaviour {
public:
    int target = 3;               /// Count at which onComplete fires.
    engine::Event onComplete;     /// The count reached target.

    int count = 0;                // current count; may go negative

    void Count();                 // one up; fires when the count now equals target
    void Reduce();                // one down, firing nothing
    void Reset();                 // back to 0

    static void Reflect(engine::TypeBuilder<CountSensor>& t);
};

}  // namespace Game
