// A level start: the play controller builds a fresh copy of the level template at its option
// picker, and the frame after it runs (the copy's Awake, OnEnable and Start).
#include <benchmark/benchmark.h>

#include "HeadlessLevel.h"
#include "game/flow/GamePlay.h"

namespace {

void BM_LevelStart(benchmark::State& state) {
    const int templateIndex = static_cast<int>(state.range(0));
    HeadlessLevel game(templateIndex);
    for (auto _ : state) {
        if (!GamePlay::instance()->PlayTemplate(templateIndex)) {
            state.SkipWithError("the play controller has no list entry for the template");
            return;
        }
        game.runtime().Step();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (int level = 0; level < HeadlessLevel::LevelCount(); ++level)
        benchmark::RegisterBenchmark("LevelStart", BM_LevelStart)->Arg(level)->Iterations(20)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
