#pragma once
// ObjectSpawner: drops copies of its templates into the level it belongs to, at its own place:
// one when it starts, one per spawnOverTime seconds of game time, and one at each `_spawn` from
// content, until spawnAmount have come; then it reports the run finished and switches itself
// off. Switched on again, it goes on counting (from 0 with `repeat`).
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class Level;

class ObjectSpawner : public engine::Behaviour {
public:
    bool repeat = false;                       /// Count from 0 again after the last spawn of a run.
    int spawnAmount = 1;                       /// Objects per run.
    float spawnOverTime = 0;                   /// Seconds between timed spawns; 0 or less: no timed spawns.
    bool autoFirstSpawn = true;                /// One spawn when it starts.
    std::vector<engine::Ref<engine::SceneObject>> objPrefabs;  /// Templates, picked at random.
    engine::Event spawnFisnishedCallback;      /// The last object of a run has been spawned.

    // Run time.
    int spawnedCount = 0;
    engine::Ref<Level> _level;                 // the level receiving the objects, looked up once
    double spawnTime = 0;                      // game time of the next timed spawn
    engine::Ref<engine::SceneObject> wt;       // the last object spawned

    void Start() override;                     // count from 0; the first spawn when asked
    void Update() override;                    // timed spawns; a finished run switches the spawner off

    Level* level();                            // the nearest Level on the spawner or above; reported when there is none
    void _spawn();                             // one random template, while the run is not complete

    static void Reflect(engine::TypeBuilder<ObjectSpawner>& t);

private:
    bool levelSought_ = false;
};
