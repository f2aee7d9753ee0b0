#pragma once
// Impact: a thud when a body of its layers hits it while it moves fast enough, louder when faster.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "presentation/sound/SoundManager.h"

class Impact : public engine::Behaviour {
public:
    engine::LayerMask lm;                 /// Layers that sound it.
    float minForce = 0;                   /// Own speed, m/s, a thud needs at least.
    float maxForce = 1;                   /// Own speed, m/s, of a thud at full volume.
    SoundManager::Clip clip;              /// The thud.
    engine::Ref<engine::Rigidbody2D> rb;  /// Its own body, taken at start.

    static void Reflect(engine::TypeBuilder<Impact>& t);                // content fields
    void Start() override;                                              // takes its body
    void OnCollisionEnter(const engine::Collision& collision) override;  // volume speed ÷ maxForce
};
