#pragma once
// Placeholder of the drag controller: it holds nothing yet, so letting go does nothing. The
// drag controller work replaces it.
#include "platform/core/Behaviour.h"

class Drager : public engine::Behaviour {
public:
    void Release();  // lets go of what it holds
};
