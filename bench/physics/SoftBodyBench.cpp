// Soft bodies: one 16-body ring's skin update, and whole headless frames (physics and game
// logic, no drawing) of each play scene of the soft levels. Allocations after a warm-up are
// counted by the replaced operator new; a steady frame should make none.
#include <benchmark/benchmark.h>


#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "AllocationCounter.h"
#include "game/RegisterGameTypes.h"
#include "game/toolkit/softbody/SoftSurfaceCircle.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteShape.h"

namespace {

using namespace engine;

// Frames 0 to 119 go uncounted, which leaves 180 of the 300 for the allocation count.
constexpr int kWarmupFrames = 120;  // bodies settle on what holds them
constexpr int kFrames = 300;  // 5 s: before the levels' timers end the play

// Times UpdateOutline alone: the runtime only holds the objects and is never stepped, so the
// ring's bodies stay where they are put.
void BM_RingSkinUpdate(benchmark::State& state) {
    Runtime runtime;
    SoftSurfaceCircle* skin = nullptr;
    {
        Runtime::BuildScope scope(runtime);
        SceneObject& root = runtime.CreateObject("Ring");
        skin = &root.AddComponent<SoftSurfaceCircle>();
        skin->ssc = &root.AddComponent<SpriteShape>();
        for (int i = 0; i < 16; ++i) {
            // Starts at the top and goes clockwise in steps of 22.5 degrees: i = 0 gives 90
            // degrees, i = 4 gives 0 and i = 8 gives -90.
            const float a = std::numbers::pi_v<float> * (0.5f - i / 8.0f);
            SceneObject& body = runtime.CreateObject("Body", &root);
            body.SetLocalPosition(Vec3{std::cos(a), std::sin(a), 0} * 1.2f);
            body.AddComponent<CircleCollider2D>().SetRadius(0.22f);
            skin->points.emplace_back(body.GetComponent<CircleCollider2D>());
        }
    }
    // One update ahead of the window, so that what the first call allocates is not counted.
    skin->UpdateOutline();
    const testsupport::AllocationCounter::Window window;
    for (auto _ : state) skin->UpdateOutline();
    // This is the total over all iterations, not a figure per update.
    state.counters["allocs"] = static_cast<double>(window.Ours());
}

// Game types are registered before the level file is loaded, since its objects are built from
// them. The fixed clock advances 1/60 s per step however long a frame really takes, so the 300
// frames cover the same stretch of play on a slow machine as on a fast one.
void BM_SoftLevelFrame(benchmark::State& state, const char* file, const char* playScene) {
    RegisterGameTypes();
    Runtime runtime(std::make_unique<FixedFrameClock>(1.0f / 60));
    runtime.AddModule<PhysicsWorld>();
    ContentSystem& content = ContentSystem::Install(runtime);
    PhysicsLayerTable::Load(content.root() / "physics_layers.json").ApplyNames();
    SceneObject& level = content.LoadFile(content.root() / file);
    runtime.RunFrames(1);
    // Leaves active only the direct children named playScene. The match is exact: a name that fits
    // none would switch every child off and time an empty level.
    for (size_t i = 0; i < level.childCount(); ++i) level.GetChild(i)->SetActive(level.GetChild(i)->name() == playScene);
    int frame = 0;
    std::optional<testsupport::AllocationCounter::Window> window;
    for (auto _ : state) {
        // The window opens just before frame 120 is stepped, so that frame is the first one
        // counted.
        if (frame++ == kWarmupFrames) window.emplace();
        runtime.Step();
    }
    // A run too short to reach the warm-up's end has no window and reports 0, which then says
    // nothing about allocations.
    state.counters["allocs_after_warmup"] = window ? static_cast<double>(window->Ours()) : 0.0;
}

}  // namespace

// No iteration count is fixed here, so the library picks one; the level frames below fix theirs
// because the play changes as it runs.
BENCHMARK(BM_RingSkinUpdate)->Name("SoftBody/RingSkinUpdate16");
BENCHMARK_CAPTURE(BM_SoftLevelFrame, Level03Plate, "levels/level_03.json", "Play 0")
    ->Name("SoftBody/Frame/Level03/Play0")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftLevelFrame, Level03Hook, "levels/level_03.json", "Play 1")
    ->Name("SoftBody/Frame/Level03/Play1")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftLevelFrame, Level04Bucket, "levels/level_04.json", "Play 0")
    ->Name("SoftBody/Frame/Level04/Play0")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftLevelFrame, Level04String, "levels/level_04.json", "Play 1")
    ->Name("SoftBody/Frame/Level04/Play1")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
