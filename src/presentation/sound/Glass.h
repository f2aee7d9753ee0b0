#pragma once
// Glass: clinks when a body of its layers hits it, louder the faster they meet.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "presentation/sound/SoundManager.h"

class Glass : public engine::Behaviour {
public:
    float minVel = 3;                            /// Relative speed, m/s, a clink needs to exceed.
    engine::LayerMask lm;                        /// Layers that clink it.
    std::vector<SoundManager::Clip> contactClips;  /// One is picked at random.

    static void Reflect(engine::TypeBuilder<Glass>& t);            // content fields
    void OnCollisionEnter(const engine::Collision& collision) override;  // volume speed ÷ 20
};
