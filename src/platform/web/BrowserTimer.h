#pragma once
// A call on the main thread after a delay, through the browser's timer: what stands in for a
// worker thread that waits and then answers, where the web build has no threads.
#include <chrono>
#include <functional>

namespace engine {

class BrowserTimer {
public:
    static void After(std::chrono::milliseconds delay, std::function<void()> call);
};

}  // namespace engine
