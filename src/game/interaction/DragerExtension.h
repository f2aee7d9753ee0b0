#pragma once
// Lets content events make the play controller's drag controller let go.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

namespace Game {

class DragerExtension : public engine::Behaviour {
public:
    void Release();  // Release of the play controller's drag controller, when there is one

    static void Reflect(engine::TypeBuilder<DragerExtension>& t);
};

}  // namespace Game
