#include "platform/core/Dispatcher.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

namespace {

struct DispatcherQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> calls;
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
}

void Dispatcher::RunPending() {
    std::deque<std::function<void()>> batch;
    {
        // Taking the whole queue makes calls posted while the batch runs wait for the next frame,
        // and lets other threads post without waiting for game code.
        DispatcherQueue& queue = Queue();
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.calls);
    }
    for (auto& call : batch) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error(std::string("Dispatched call failed: ") + error.what());
        } catch (...) {
            Log::Error("Dispatched call failed with an exception that is not a std::exception");
        }
    }
}

std::size_t Dispatcher::PendingCount() {
    DispatcherQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    return queue.calls.size();
}

void Dispatcher::Clear() {
    std::deque<std::function<void()>> dropped;
    {
        DispatcherQueue& queue = Queue();
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.calls);
    }
    // Destroyed outside the lock: a captured object's destructor may post.
}

}  // namespace engine
