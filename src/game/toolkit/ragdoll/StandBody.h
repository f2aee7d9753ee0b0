#pragma once
// StandBody: the root of a ragdoll character and the item the player drags. While its feet touch
// the ground its limbs balance; once no foot does, they go limp. It also holds the character in
// place until it is readied, and gives it a voice: a scare sound and excited chatter.
#include <vector>

#include "game/interaction/QUADEO.h"
#include "game/toolkit/ragdoll/BodyBalance.h"
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SpringJoint2D.h"
#include "presentation/sound/SoundManager.h"

class StandBody : public QUADEO {
public:
    static constexpr int kReadyLayer = 7;        // where a readied character goes
    static constexpr float kExciteMin = 2;       // seconds between two chatters
    static constexpr float kExciteMax = 3.5f;

    SoundManager::Clip scareClip;                                   /// Played by Scare.
    std::vector<SoundManager::Clip> exitedClips;                    /// Chatter while excited.
    engine::LayerMask standingLM;                                   /// What counts as ground.
    float checkRad = 0.3f;                                          /// Radius of each ground probe.
    engine::Ref<engine::SpringJoint2D> anchorJoint;                 /// Holds the character until it is ready.
    std::vector<engine::Ref<engine::SceneObject>> groundCheckPoints;  /// The ground probes (feet).
    std::vector<engine::Ref<BodyBalance>> bodyBalances;             /// The limbs to switch.
    engine::Event readyEvt;                                         /// Invoked by Ready.
    bool standActive = false;                                       /// Balancing logic on; set whenever enabled.
    bool exciting = false;                                          /// Chatter on.
    float exciteTime = 0;                                           /// Seconds to the next chatter.

    bool balancing() const { return balancing_; }  // the character stands

    void OnEnable() override;     // standActive
    void OnDisable() override;    // every limb goes limp; not standing
    void FixedUpdate() override;  // the ground check
    void Update() override;       // the chatter timer

    void Active(bool value);      // switches the balancing logic; off makes every limb go limp and clears balancing
    void Ready();                 // lets go of the anchor, moves onto the ready layer, readyEvt
    void Scare();                 // scareClip at once, full volume
    void Exciting(bool value);    // chatter on (from 2 to 3.5 s away) or off

    static void Reflect(engine::TypeBuilder<StandBody>& t);

private:
    bool Grounded() const;        // some probe finds a collider of standingLM
    void StopBalancing();
    void SetLimbs(bool active);

    bool balancing_ = false;
};
