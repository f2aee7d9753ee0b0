// The home screen, the option picker, a level in play and the result screen, each drawn at
// 1080×1920 in the software renderer, as a screenshot draws them. Every iteration steps the game
// one frame (untimed), so animations move as they do for a player, then draws that frame (timed).
// Besides the mean, each run reports the median and the 95th percentile of its frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "ScreenDriver.h"
#include "game/RegisterGameTypes.h"

namespace {

using renderbench::Screen;

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_DrawScreen(benchmark::State& state, Screen screen) {
    renderbench::ScreenDriver driver(screen);
    std::vector<double> frameMs;
    for (auto _ : state) {
        driver.StepFrame();
        const auto start = std::chrono::steady_clock::now();
        driver.DrawFrame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frameMs.push_back(took.count() * 1000);
    }
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p95_ms"] = Percentile(frameMs, 0.95);
}

BENCHMARK_CAPTURE(BM_DrawScreen, Home, Screen::Home)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScreen, Options, Screen::Options)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScreen, InPlay, Screen::InPlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScreen, Result, Screen::Result)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
