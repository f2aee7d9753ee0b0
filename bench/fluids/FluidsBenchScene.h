#pragma once
// The streaming basin, built two ways: raw Box2D, and the runtime with the game's emitter and
// kill zone. A nozzle above a basin filled over its brim jets drops up, and they fall into it; the pool settles, the stream
// heaps up on it and the overflow spills over the walls onto a kill zone below, so every frame
// drops are spawned and killed while the live count holds steady. Both builds make the same
// static shapes and drops (circles of radius 0.08, density 1) at the same places, with the same
// spawn rhythm, and make, move and remove Box2D bodies in the same order, so they step bit for bit
// alike. The basin is filled with `fill` drops; the live count it settles at is measured.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Math.h"

namespace engine {
class Runtime;
}
class PeeEngine;

namespace fluidbench {

constexpr float kDropRadius = 0.08f;
constexpr float kBasinHalfWidth = 1.5f;
constexpr float kWallHalfThickness = 0.1f;
constexpr engine::Vec2 kKillCentre{0, -2};
constexpr engine::Vec2 kKillHalfSize{12, 0.5f};

struct Basin {
    float wallHeight = 0;
    std::vector<engine::Vec2> drops;  // where the drops start, packed inside the walls
    engine::Vec2 nozzle;              // above the middle, pointing up
};

Basin MakeBasin(int fill);
int FillFor(int liveDrops);  // the fill that settles at about that many live drops (measured)

constexpr uint32_t kRhythmSeed = 11;  // the burst's random count, the same in both builds
constexpr int kEndlessBurst = 1 << 30;

/// The emitter's rhythm without the emitter: three drops every five frames.
class SpawnRhythm {
public:
    explicit SpawnRhythm(uint32_t seed);  // the burst's count drawn as the emitter draws it
    bool SpawnThisFrame();                // as the emitter's burst decides, frame by frame

private:
    int remaining_ = 0;
    bool waitingExtra_ = false;
};

/// Raw Box2D: a drop touching the sensor after a step is destroyed; spawns make new bodies.
class Box2DBasin {
public:
    explicit Box2DBasin(int fill);
    void Frame(float step);
    int live() const { return live_; }
    int killed() const { return killedCount_; }  // since it was built
    const b2World& world() const { return world_; }

private:
    b2Body* Body(engine::Vec2 at);
    void Shape(b2Body* drop);

    b2World world_{b2Vec2(0, -9.81f)};
    Basin basin_;
    b2Body* ground_ = nullptr;
    b2Fixture* kill_ = nullptr;
    std::vector<b2Body*> killed_;
    SpawnRhythm rhythm_{kRhythmSeed};
    int live_ = 0;
    int killedCount_ = 0;
};

/// The runtime: static colliders, a PeeEngine with the drop template, an AreaKill below.
class RuntimeBasin {
public:
    RuntimeBasin(engine::Runtime& runtime, int capacity);
    int Live() const;      // drops of the emitter whose objects are on
    int PoolSize() const;  // drops the emitter has made

private:
    PeeEngine* emitter_ = nullptr;
};

}  // namespace fluidbench
