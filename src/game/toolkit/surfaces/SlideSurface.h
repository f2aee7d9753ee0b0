#pragma once
// SlideSurface: feeds its sliding sounds from contacts: every first touch of a body of a slide's
// layers, and while touching, its own speed at most every 0.2 s.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "presentation/sound/SlideData.h"

class SlideSurface : public engine::Behaviour {
public:
    std::vector<SlideData> slideDatas;    /// The sliding sounds it feeds.
    float minVel = 2;                     /// Speed, m/s, a contact must exceed.
    float maxVel = 8;                     /// Speed, m/s, of a contact at full strength.
    float contactVolume = 0.05f;          /// Ratio of the sustained-contact feed.
    engine::Ref<engine::Rigidbody2D> rb;  /// Its own body.
    bool inited = false;                  /// The players have been looked up.
    double checkT = 0;                    /// Game time of the next sustained-contact check.

    static void Reflect(engine::TypeBuilder<SlideSurface>& t);           // content fields
    void Start() override;                                               // finds its players
    void OnCollisionEnter(const engine::Collision& collision) override;  // relative speed, layer tested
    void OnCollisionStay(const engine::Collision& collision) override;   // own speed, every player
};
