#pragma once
// Placeholder of the loading screen: it loads the play scene in the background at once,
// without the progress bar or the advert start-up. The loading screen work replaces it.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class Loading : public engine::Behaviour {
public:
    void _loadData();  // starts loading the play scene

    static void Reflect(engine::TypeBuilder<Loading>& t);
};
