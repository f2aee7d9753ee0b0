#pragma once
// The one way another thread reaches game state: it posts a call, and the main thread runs the
// posted calls once per frame.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class Dispatcher {
public:
    static void Post(std::function<void()> call);  // from any thread; runs at the next RunPending
    static void RunPending();                      // main thread: runs, in posting order, the calls queued when it began
    static std::size_t PendingCount();             // calls waiting for the next RunPending
    static uint64_t PostCount();                   // calls posted so far
    static uint64_t RunCount();                    // calls run so far by RunPending
    static void Clear();                           // drops every waiting call (tests, shutdown)
};

}  // namespace engine
