#pragma once
#include "platform/core/Behaviour.h"

namespace engine {

template <class T> class TypeBuilder;

/// Fades and switches off input for everything on and below its object while enabled.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;             /// Multiplies the opacity of every graphic on and below its object, 0..1.
    bool interactable = true;    /// Off: selectables on and below its object do not respond.
    bool blocksRaycasts = true;  /// Off: hit tests pass through everything on and below its object.

    static void Reflect(TypeBuilder<CanvasGroup>& t);
};

}  // namespace engine
