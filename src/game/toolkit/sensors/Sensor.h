#pragma once
// Sensor: passes the trigger and contact callbacks of its object on to content events, for
// other parties on the layers of layerMask whose names begin with startName.
#include <string>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"

namespace engine {
class SceneObject;
}

namespace Game::Sensors {

class Sensor : public engine::Behaviour {
public:
    engine::LayerMask layerMask;      /// Layers whose objects count.
    std::string startName;            /// When not empty, the other object's name must begin with it.
    engine::Event onCollisionEnter;   /// A contact begins.
    engine::Event onCollisionStay;    /// A contact goes on, every physics step.
    engine::Event onCollisionExit;    /// A contact ends.
    engine::Event onTriggerEnter;     /// An overlap begins.
    engine::Event onTriggerStay;      /// An overlap goes on, every physics step.
    engine::Event onTriggerExit;      /// An overlap ends.

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    static void Reflect(engine::TypeBuilder<Sensor>& t);

private:
    bool Accepts(const engine::SceneObject& other) const;  // layer and name filters
};

}  // namespace Game::Sensors
