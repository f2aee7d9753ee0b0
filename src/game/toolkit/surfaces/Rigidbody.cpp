/*
 * Passes calls from content on to the physics body found in Awake; with no body they do nothing.
 * Both position freezes go through Freeze, which edits one bit of the constraint mask.
 */
#include "game/toolkit/surfaces/Rigidbody.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

namespace Game::Extensions {

void Rigidbody::Awake() { rigidbody = GetComponent<Rigidbody2D>(); }

void Rigidbody::Static() {
    if (rigidbody) rigidbody->SetBodyType(RigidbodyType2D::Static);
}

void Rigidbody::FreezePositionX(bool isFreeze) { Freeze(kFreezePositionX, isFreeze); }

void Rigidbody::FreezePositionY(bool isFreeze) { Freeze(kFreezePositionY, isFreeze); }

void Rigidbody::Freeze(uint32_t constraint, bool isFreeze) {
    if (!rigidbody) return;
    // The bit is cleared first and put back only for a freeze, so repeating a call changes nothing
    // and the other axis keeps its state.
    const uint32_t others = rigidbody->constraints() & ~constraint;
    rigidbody->SetConstraints(isFreeze ? others | constraint : others);
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Method("Static", &Rigidbody::Static)
        .Method("FreezePositionX", &Rigidbody::FreezePositionX)
        .Method("FreezePositionY", &Rigidbody::FreezePositionY);
}

}  // namespace Game::Extensions
