/*
 * Supplies the thread CPU clock that Frame reads around each step, and turns the two summed times
 * into microseconds per frame and a ratio, or nothing when no frame ran.
 */
#include "PairedFrames.h"

#include <ctime>

namespace benchpaired {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void PairedFrames::Report(benchmark::State& state) const {
    if (frames_ == 0) return;
    state.counters["box2d_us"] = reference_ / static_cast<double>(frames_) * 1e6;
    state.counters["runtime_us"] = runtime_ / static_cast<double>(frames_) * 1e6;
    state.counters["ratio"] = reference_ > 0 ? runtime_ / reference_ : 0;
}

}  // namespace benchpaired
