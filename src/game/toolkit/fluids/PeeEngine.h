#pragma once
// PeeEngine: a stream emitter. Each _tap starts a burst of about dropPerCount drops (±30) from the
// nozzle, three drops every five frames, up to `round` bursts in its life. Drops are children of
// the emitter; kill zones and props switch them off, and the emitter reuses a switched-off or
// killed drop before it copies the template again, so a steady stream makes nothing new.
#include <cstddef>
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"

class PeeEngine : public engine::Behaviour {
public:
    static constexpr float kDropSpeed = 7;       // along the nozzle's up axis, world units per second
    static constexpr int kDropCountSpread = 30;  // a burst has dropPerCount ± this many drops

    int round = 3;                                       /// Bursts that can be started.
    int dropPerCount = 100;                              /// Nominal drops per burst.
    engine::Ref<engine::Rigidbody2D> pissDropPrefab;     /// The drop that is spawned.
    engine::Ref<engine::SceneObject> spawnPoint;         /// The nozzle: its position and up axis.
    engine::Event onPeeCallback;                         /// A burst starts.
    engine::Event onPeeDoneCallback;                     /// A burst ends and more bursts remain.
    engine::Event onPeeOut;                              /// The last burst ends.
    int currentRound = 0;                                // bursts started
    bool peeing = false;                                 // a burst is running

    void _tap();                 // starts the next burst unless one runs or none is left
    void OnDisable() override;   // a burst dies with its routine; the bursts left stay tappable
    engine::Rigidbody2D* Spawn();  // one drop at the nozzle; none without a template or a nozzle

    const std::vector<engine::Ref<engine::Rigidbody2D>>& drops() const { return drops_; }  // every drop made

    static void Reflect(engine::TypeBuilder<PeeEngine>& t);

private:
    engine::Routine Burst();
    engine::Rigidbody2D* Reuse();  // a made drop whose object is off, searched from where the last search stopped

    std::vector<engine::Ref<engine::Rigidbody2D>> drops_;
    size_t nextFree_ = 0;
};
