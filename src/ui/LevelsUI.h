#pragma once
// Placeholder of the level list panel: it can only be closed. The home and level select
// screens work replaces it.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class LevelsUI : public engine::Behaviour {
public:
    void _Close();  // hides the panel

    static void Reflect(engine::TypeBuilder<LevelsUI>& t);
};
