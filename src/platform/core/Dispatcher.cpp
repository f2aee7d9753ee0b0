#include "platform/core/Dispatcher.h"

#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace {

struct DispatcherQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
    std::vector<std::function<void()>> batch;  // main thread only; swapped with `calls`, so frames reuse both buffers
    uint64_t runCount = 0;                      // main thread only
    uint64_t postCount = 0;                     // guarded by the mutex
};

DispatcherQueue& Queue() {
    static DispatcherQueue queue;
    return queue;
}

}  // namespace

void Dispatcher::Post(std::function<void()> call) {
    DispatcherQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.calls.push_back(std::move(call));
    ++queue.postCount;
}

void Dispatcher::RunPending() {
    DispatcherQueue& queue = Queue();
    std::vector<std::function<void()>>& batch = queue.batch;
    {
        // Taking the whole queue makes calls posted while the batch runs wait for the next frame,
        // and lets other threads post without waiting for game code.
        std::lock_guard lock(queue.mutex);
        if (queue.calls.empty()) return;
        batch.swap(queue.calls);
    }
    queue.runCount += batch.size();
    for (auto& call : batch) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error(std::string("Dispatched call failed: ") + error.what());
        } catch (...) {
            Log::Error("Dispatched call failed with an exception that is not a std::exception");
        }
    }
    batch.clear();
}

uint64_t Dispatcher::RunCount() { return Queue().runCount; }

uint64_t Dispatcher::PostCount() {
    DispatcherQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    return queue.postCount;
}

std::size_t Dispatcher::PendingCount() {
    DispatcherQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    return queue.calls.size();
}

void Dispatcher::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        DispatcherQueue& queue = Queue();
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.calls);
    }
    // Destroyed outside the lock: a captured object's destructor may post.
}

}  // namespace engine
