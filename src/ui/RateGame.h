#pragma once
// Placeholder of the rating prompt: it never opens. The rating prompt work replaces it.
#include "platform/core/Behaviour.h"

class RateGame : public engine::Behaviour {
public:
    bool CheckRate() { return false; }  // whether the prompt has just opened
};
