#pragma once
// Placeholder of the rating prompt: it never opens. The rating prompt work replaces it.
// CheckRate is overridable so the Next button's wait for an open prompt can be exercised.
#include "platform/core/Behaviour.h"

class RateGame : public engine::Behaviour {
public:
    virtual bool CheckRate() { return false; }  // whether the prompt has just opened
};
