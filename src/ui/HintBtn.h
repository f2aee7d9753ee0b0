#pragma once
// Placeholder of the hint button: it shows itself while the current option's hint is not open;
// buying a hint comes with the in-level controls work, which replaces it.
#include "platform/core/Behaviour.h"

class HintBtn : public engine::Behaviour {
public:
    void Check();  // shown exactly when the playing level's current hint is not open
};
