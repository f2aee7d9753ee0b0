#pragma once
// Placeholder of the result screen: it shows and hides itself, without confetti or sound. The
// result screens work replaces it.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class CompleteUI : public engine::Behaviour {
public:
    void Show();   // shows the screen
    void Close();  // hides it

    static void Reflect(engine::TypeBuilder<CompleteUI>& t);
};
