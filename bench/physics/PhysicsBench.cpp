// Physics frames: Box2D stepping a scene alone against the runtime running the same scene as
// objects and components, one whole frame (one 0.02 s step) per iteration. Both run the same
// fixed number of frames from the same start, so they see the same contacts. Allocations are
// counted by replacing operator new (after a warm-up); Box2D allocates through malloc, so what is
// counted is ours. The paired runs step both builds frame by frame in turn and give their ratio.
#include <benchmark/benchmark.h>


#include <memory>
#include <optional>

#include "AllocationCounter.h"
#include "PairedFrames.h"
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

/// Counts our allocations of the frames after the warm-up; the physics library's own apart.
class AllocationWindow {
public:
    void Frame(int frame) {
        if (frame == kWarmupFrames) window_.emplace();
    }
    void Report(benchmark::State& state) const {
        state.counters["allocs_after_warmup"] = window_ ? static_cast<double>(window_->Ours()) : 0.0;
    }

private:
    std::optional<testsupport::AllocationCounter::Window> window_;
};

/// The scene in a Box2D world of its own, as PhysicsWorld makes it: gravity, no continuous collision.
struct Box2DScene {
    explicit Box2DScene(const benchscenes::BenchScene& scene) {
        world.SetContinuousPhysics(false);
        b2BodyDef groundDef;
        benchscenes::BuildBox2D(scene, world, world.CreateBody(&groundDef));
    }
    void Frame() { world.Step(kStep, 8, 3); }
    b2World world{b2Vec2(0, -9.81f)};
};

/// The scene as runtime objects.
struct RuntimeScene {
    explicit RuntimeScene(const benchscenes::BenchScene& scene) {
        runtime.AddModule<engine::PhysicsWorld>();
        benchscenes::BuildRuntime(scene, runtime);
    }
    engine::Runtime runtime{std::make_unique<engine::FixedFrameClock>(kStep)};
};

void BM_Box2D(benchmark::State& state, int sceneIndex) {
    Box2DScene box2d(SceneOf(sceneIndex));
    AllocationWindow window;
    int frame = 0;
    for (auto _ : state) {
        window.Frame(frame++);
        box2d.Frame();
    }
    window.Report(state);
}

void BM_Runtime(benchmark::State& state, int sceneIndex) {
    RuntimeScene ours(SceneOf(sceneIndex));
    AllocationWindow window;
    int frame = 0;
    for (auto _ : state) {
        window.Frame(frame++);
        ours.runtime.Step();
    }
    window.Report(state);
}

// Both builds in one run, a frame of each in turn; the time shown is the pair's.
void BM_Paired(benchmark::State& state, int sceneIndex) {
    const auto scene = SceneOf(sceneIndex);
    Box2DScene box2d(scene);
    RuntimeScene ours(scene);
    benchpaired::PairedFrames paired;
    for (auto _ : state) paired.Frame([&] { box2d.Frame(); }, [&] { ours.runtime.Step(); });
    paired.Report(state);
}

BENCHMARK_CAPTURE(BM_Box2D, Drops1000, 0)->Name("Physics/Box2D/Drops1000")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Runtime, Drops1000, 0)->Name("Physics/Runtime/Drops1000")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Box2D, Pyramid20, 1)->Name("Physics/Box2D/Pyramid20")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Runtime, Pyramid20, 1)->Name("Physics/Runtime/Pyramid20")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Box2D, Chain200, 2)->Name("Physics/Box2D/Chain200")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Runtime, Chain200, 2)->Name("Physics/Runtime/Chain200")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Paired, Drops1000, 0)->Name("Physics/Paired/Drops1000")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Paired, Pyramid20, 1)->Name("Physics/Paired/Pyramid20")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Paired, Chain200, 2)->Name("Physics/Paired/Chain200")->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
