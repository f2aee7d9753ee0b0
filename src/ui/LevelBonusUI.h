#pragma once
// Placeholder of the bonus-level offer: it never opens and goes on with the continuation at
// once, as a declined offer does. The result screens work replaces it.
#include <functional>

#include "platform/core/Behaviour.h"

class LevelBonusUI : public engine::Behaviour {
public:
    void Show(int levelId, std::function<void()> ignoreCallback);  // runs ignoreCallback at once
};
