#pragma once
// Rigidbody: event targets for level content that change the body on its object: make it
// static, or freeze or free its x or y position, leaving its other constraints as they were.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

namespace Game::Extensions {

class Rigidbody : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> rigidbody;  // the body on this object

    void Awake() override;                   // takes the body
    void Static();                           // the body becomes static
    void FreezePositionX(bool isFreeze);     // sets or clears the x freeze
    void FreezePositionY(bool isFreeze);     // sets or clears the y freeze

    static void Reflect(engine::TypeBuilder<Rigidbody>& t);

private:
    void Freeze(uint32_t constraint, bool isFreeze);
};

}  // namespace Game::Extensions
