#pragma once
// Times two builds of the same scene frame by frame in turn, on this thread's CPU clock, so both
// run under the same machine load; which goes first alternates, so neither always finds the
// caches warm. Reports each build's CPU time per frame and their ratio.
#include <benchmark/benchmark.h>

#include <utility>

namespace benchpaired {

double ThreadSeconds();  // CPU time of the calling thread

class PairedFrames {
public:
    template <class Reference, class Runtime>
    void Frame(Reference&& reference, Runtime&& runtime) {
        if (frames_++ % 2) {
            Time(reference_, reference);
            Time(runtime_, runtime);
        } else {
            Time(runtime_, runtime);
            Time(reference_, reference);
        }
    }
    /// box2d_us and runtime_us per frame, and ratio = runtime / box2d.
    void Report(benchmark::State& state) const;

private:
    template <class Step>
    static void Time(double& total, Step& step) {
        const double start = ThreadSeconds();
        step();
        total += ThreadSeconds() - start;
    }

    double reference_ = 0;
    double runtime_ = 0;
    long frames_ = 0;
};

}  // namespace benchpaired
