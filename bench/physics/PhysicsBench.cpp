// Physics frames: Box2D stepping a scene alone against the runtime running the same scene as
// objects and components, one whole frame (one 0.02 s step) per iteration. Both run the same
// fixed number of frames from the same start, so they see the same contacts. Allocations are
// counted by replacing operator new (after a warm-up); Box2D allocates through malloc, so what is
// counted is ours.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "PhysicsBenchScenes.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int kFrames = 500;       // 10 s of simulation
constexpr int kWarmupFrames = 100; // the pour settles in; buffers reach their size
constexpr float kStep = 0.02f;

benchscenes::BenchScene SceneOf(int index) {
    switch (index) {
        case 0: return benchscenes::Drops(1000);
        case 1: return benchscenes::Pyramid(20);
        default: return benchscenes::Chain(200);
    }
}

/// Counts the allocations of the frames after the warm-up.
class AllocationWindow {
public:
    void Frame(int frame) {
        if (frame == kWarmupFrames) start_ = benchalloc::AllocationCount();
    }
    void Report(benchmark::State& state) const {
        state.counters["allocs_after_warmup"] = static_cast<double>(benchalloc::AllocationCount() - start_);
    }

private:
    uint64_t start_ = 0;
};

void BM_Box2D(benchmark::State& state, int sceneIndex) {
    const auto scene = SceneOf(sceneIndex);
    b2World world(b2Vec2(0, -9.81f));
    world.SetContinuousPhysics(false);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    benchscenes::BuildBox2D(scene, world, ground);
    AllocationWindow window;
    int frame = 0;
    for (auto _ : state) {
        window.Frame(frame++);
        world.Step(kStep, 8, 3);
    }
    window.Report(state);
}

void BM_Runtime(benchmark::State& state, int sceneIndex) {
    const auto scene = SceneOf(sceneIndex);
    engine::Runtime runtime(std::make_unique<engine::FixedFrameClock>(kStep));
    runtime.AddModule<engine::PhysicsWorld>();
    benchscenes::BuildRuntime(scene, runtime);
    AllocationWindow window;
    int frame = 0;
    for (auto _ : state) {
        window.Frame(frame++);
        runtime.Step();
    }
    window.Report(state);
}

BENCHMARK_CAPTURE(BM_Box2D, Drops1000, 0)->Name("Physics/Box2D/Drops1000")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Runtime, Drops1000, 0)->Name("Physics/Runtime/Drops1000")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Box2D, Pyramid20, 1)->Name("Physics/Box2D/Pyramid20")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Runtime, Pyramid20, 1)->Name("Physics/Runtime/Pyramid20")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Box2D, Chain200, 2)->Name("Physics/Box2D/Chain200")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Runtime, Chain200, 2)->Name("Physics/Runtime/Chain200")->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
