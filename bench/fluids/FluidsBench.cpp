// Streams at scale: a nozzle pouring into a full basin whose overflow falls onto a kill zone, so
// drops are spawned and killed every frame, at four basin sizes. Raw Box2D (bodies switched off
// and on for reuse) against the runtime with the game's emitter and kill zone, one frame (one
// 0.02 s step) per iteration after an untimed warm-up; the frames timed are counted for
// allocations (ours; Box2D allocates through malloc). The paired runs step both builds frame by
// frame in turn and give their ratio. Then the heaviest water option of the levels, played
// headless: the garden hose pouring burst after burst.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "FluidsBenchScene.h"
#include "PairedFrames.h"
#include "game/RegisterGameTypes.h"
#include "game/toolkit/fluids/PeeEngine.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsLayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr int kWarmupFrames = 1500; // the heap builds up and overflows; the pool reaches its size
constexpr int kFrames = 600;        // 12 s of steady pouring
constexpr float kStep = 0.02f;

// Our allocations after the warm-up; the physics library's own are counted apart.
class AllocationWindow {
public:
    void Report(benchmark::State& state) const { state.counters["allocs_after_warmup"] = static_cast<double>(window_.Ours()); }

private:
    testsupport::AllocationCounter::Window window_;
};

void BM_Box2D(benchmark::State& state) {
    fluidbench::Box2DBasin basin(fluidbench::FillFor(static_cast<int>(state.range(0))));
    for (int i = 0; i < kWarmupFrames; ++i) basin.Frame(kStep);
    AllocationWindow window;
    const int killedBefore = basin.killed();
    for (auto _ : state) basin.Frame(kStep);
    window.Report(state);
    state.counters["live_drops"] = basin.live();
    state.counters["killed_per_frame"] = static_cast<double>(basin.killed() - killedBefore) / kFrames;
}

void BM_Runtime(benchmark::State& state) {
    RegisterGameTypes();
    engine::Runtime runtime(std::make_unique<engine::FixedFrameClock>(kStep));
    runtime.AddModule<engine::PhysicsWorld>();
    fluidbench::RuntimeBasin basin(runtime, fluidbench::FillFor(static_cast<int>(state.range(0))));
    for (int i = 0; i < kWarmupFrames; ++i) runtime.Step();
    AllocationWindow window;
    for (auto _ : state) runtime.Step();
    window.Report(state);
    state.counters["live_drops"] = basin.Live();
    state.counters["pool_size"] = basin.PoolSize();
}

// Both builds in one run, a frame of each in turn after the warm-up; the time shown is the pair's.
void BM_Paired(benchmark::State& state) {
    const int fill = fluidbench::FillFor(static_cast<int>(state.range(0)));
    fluidbench::Box2DBasin box2d(fill);
    RegisterGameTypes();
    engine::Runtime runtime(std::make_unique<engine::FixedFrameClock>(kStep));
    runtime.AddModule<engine::PhysicsWorld>();
    fluidbench::RuntimeBasin basin(runtime, fill);
    for (int i = 0; i < kWarmupFrames; ++i) {
        box2d.Frame(kStep);
        runtime.Step();
    }
    benchpaired::PairedFrames paired;
    for (auto _ : state) paired.Frame([&] { box2d.Frame(kStep); }, [&] { runtime.Step(); });
    paired.Report(state);
    state.counters["live_drops"] = box2d.live();
    state.counters["runtime_live_drops"] = basin.Live();
}

// The garden hose of level 05 held where it starts, tapped again whenever a burst ends, so
// the stream never stops and falls on the ground's kill strip; game frames of 1/60 s with the
// physics steps they hold.
void BM_Level05Hose(benchmark::State& state) {
    RegisterGameTypes();
    engine::Runtime runtime(std::make_unique<engine::FixedFrameClock>(1.0f / 60));
    const auto layers = engine::PhysicsLayerTable::Load(engine::PhysicsLayerTable::DefaultFile());
    layers.ApplyNames();
    runtime.AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{.layers = layers.matrix});
    runtime.AddModule<engine::TweenManager>();
    engine::ContentSystem& content = engine::ContentSystem::Install(runtime);
    engine::SceneObject& level = engine::Instantiate(content.templates().Load("levels/level_05"));
    runtime.Step();
    // As the level does when the option is chosen: the picker's options go, the play scene shows;
    // the hose is held still, as the finger holds it.
    level.FindChild("Option 0")->SetActive(false);
    level.FindChild("Option 1")->SetActive(false);
    level.FindChild("Play 0")->SetActive(true);
    level.FindChild("Play 0/Hose")->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    PeeEngine& stream = *level.FindChild("Play 0/Stream")->GetComponent<PeeEngine>();
    auto frame = [&] {
        if (!stream.peeing) stream._tap();
        runtime.Step();
    };
    for (int i = 0; i < kWarmupFrames; ++i) frame();
    AllocationWindow window;
    for (auto _ : state) frame();
    window.Report(state);
    int live = 0;
    for (const auto& drop : stream.drops()) live += drop && drop->sceneObject().activeSelf();
    state.counters["live_drops"] = live;
    state.counters["pool_size"] = static_cast<double>(stream.drops().size());
}

BENCHMARK(BM_Box2D)->Name("Fluids/Box2D")->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Runtime)->Name("Fluids/Runtime")->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paired)->Name("Fluids/Paired")->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level05Hose)->Name("Fluids/Level05Hose")->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
