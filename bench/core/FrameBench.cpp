// Frame cost of many components: those that override Update are visited each frame, those
// that do not must cost nothing.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"

namespace {

struct Ticking : engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Idle : engine::Behaviour {
    int value = 0;
};

template <class T>
void BM_Frame(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) runtime.CreateObject("o").AddComponent<T>();
    runtime.Step();  // Start for everyone
    for (auto _ : state) runtime.Step();
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_Frame<Ticking>)->Name("Frame/OverridingUpdate")->Arg(10000);
BENCHMARK(BM_Frame<Idle>)->Name("Frame/NotOverridingUpdate")->Arg(10000);

}  // namespace
