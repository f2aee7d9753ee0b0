/*
 * Creates random copies of templates under the nearest Level, at the spawner's own position and
 * rotation. Timed spawns, the first spawn and calls from content all go through _spawn, which
 * holds the limit and ends the run. The shared spawnedCount tells both _spawn and Update whether a
 * run is complete.
 */
#include "game/toolkit/shapes/ObjectSpawner.h"

#include "game/flow/Level.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using namespace engine;

void ObjectSpawner::Start() {
    spawnedCount = 0;
    if (autoFirstSpawn) _spawn();
}

void ObjectSpawner::Update() {
    if (spawnOverTime <= 0) return;
    // A run that ended without `repeat` still has its full count when switched on again; with
    // timed spawns, that activation only resets the count and switches off.
    if (spawnedCount >= spawnAmount) {
        spawnedCount = 0;
        sceneObject().SetActive(false);
        return;
    }
    // spawnTime starts at 0, so the first timed spawn doesn't wait for an interval. With
    // spawnOverTime 2, a spawn at 10.1 sets the next one for after 12.1.
    if (Time::time > spawnTime) {
        spawnTime = Time::time + spawnOverTime;
        _spawn();
    }
}

Level* ObjectSpawner::level() {
    if (!levelSought_) {
        // Set before the search, so a missing Level is searched for and reported only once.
        levelSought_ = true;
        _level = sceneObject().GetComponentInParent<Level>(true);
        if (!_level) Log::Error(DebugName() + ": no Level on it or above it to receive what it spawns");
    }
    return _level.get();
}

void ObjectSpawner::_spawn() {
    if (spawnedCount >= spawnAmount) return;
    Level* receiver = level();
    if (!receiver) return;
    if (objPrefabs.empty()) {
        Log::Error(DebugName() + ": objPrefabs is empty, nothing to spawn");
        return;
    }
    const Ref<SceneObject>& prefab = objPrefabs[Random::Range(0, static_cast<int>(objPrefabs.size()))];
    if (!prefab) {
        Log::Error(DebugName() + ": an entry of objPrefabs names no template");
        return;
    }
    SceneObject& spawned = Instantiate(*prefab, &receiver->sceneObject());
    spawned.SetPosition(sceneObject().position());
    spawned.SetRotation(sceneObject().rotation());
    spawned.SetActive(true);
    wt = spawned;
    // Only a copy that was really made counts; the early returns above leave the count alone.
    if (++spawnedCount != spawnAmount) return;
    spawnFisnishedCallback.Invoke();
    // Reset after the callback, so a handler calling _spawn still finds the run complete and adds
    // nothing.
    if (repeat) spawnedCount = 0;
    sceneObject().SetActive(false);
}

void ObjectSpawner::Reflect(TypeBuilder<ObjectSpawner>& t) {
    t.Field("repeat", &ObjectSpawner::repeat)
        .Field("spawnAmount", &ObjectSpawner::spawnAmount)
        .Field("spawnOverTime", &ObjectSpawner::spawnOverTime)
        .Field("autoFirstSpawn", &ObjectSpawner::autoFirstSpawn)
        .Field("objPrefabs", &ObjectSpawner::objPrefabs)
        .Field("spawnFisnishedCallback", &ObjectSpawner::spawnFisnishedCallback)
        .Method("_spawn", &ObjectSpawner::_spawn);
}
