// Headless frames of each level's option 0 (logic, physics, user interface and drawing of the
// offscreen target), once at rest and once with a finger held down and moving on the first
// thing the level's bot presses. "allocs_per_frame" counts the frame thread's heap allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "CircleDrag.h"
#include "HeadlessLevel.h"
#include "platform/input/InputModule.h"

namespace {

using testsupport::AllocationCounter;

constexpr int kFrames = 600;         // 10 s of play
constexpr float kDragRadius = 30;    // pixels

void MeasureFrames(benchmark::State& state, HeadlessLevel& game) {
    AllocationCounter::WatchThisThread();
    game.runtime().RunFrames(2);  // the finger's first press lands before counting
    const uint64_t before = AllocationCounter::Count();
    for (auto _ : state) game.runtime().Step();
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}

void BM_LevelFrameAtRest(benchmark::State& state) {
    HeadlessLevel game(static_cast<int>(state.range(0)));
    MeasureFrames(state, game);
}

void BM_LevelFrameDragging(benchmark::State& state) {
    HeadlessLevel game(static_cast<int>(state.range(0)));
    game.runtime().FindModule<engine::InputModule>()->AddSource(std::make_unique<CircleDrag>(game.FirstPress(), kDragRadius));
    MeasureFrames(state, game);
}

[[maybe_unused]] const bool registered = [] {
    for (int level = 0; level < HeadlessLevel::LevelCount(); ++level) {
        benchmark::RegisterBenchmark("LevelFrame/AtRest", BM_LevelFrameAtRest)->Arg(level)->Iterations(kFrames)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("LevelFrame/Dragging", BM_LevelFrameDragging)->Arg(level)->Iterations(kFrames)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
