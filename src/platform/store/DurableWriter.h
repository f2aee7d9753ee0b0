#pragma once
// Durable writes away from the frame. Each job is keyed by what it writes (one file, one
// setting); a job queued while an older one with the same key still waits replaces it, so only
// the latest content is written. A job that fails is kept and tried again before the next job
// that comes (unless that one replaces it), and at Flush. Every outcome reaches the
// StorageHealth given. In Inline mode, for builds without threads, each job runs within Submit.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/store/StorageHealth.h"

namespace engine {

class DurableWriter {
public:
    enum class Mode { Thread, Inline };
    // Off the frame where the platform has threads; the browser build has none.
#ifdef __EMSCRIPTEN__
    static constexpr Mode kOffTheFrame = Mode::Inline;
#else
    static constexpr Mode kOffTheFrame = Mode::Thread;
#endif
    using Job = std::function<std::string()>;  // "" once written durably, else the cause

    DurableWriter(Mode mode, StorageHealth& health);
    ~DurableWriter();  // flushes, then stops the thread
    DurableWriter(const DurableWriter&) = delete;
    DurableWriter& operator=(const DurableWriter&) = delete;

    void Submit(std::string key, Job job);  // any thread
    void Flush();                           // returns once every queued job (failed ones tried once more) has run

private:
    struct Entry {
        std::string key;
        Job job;
    };
    void Enqueue(Entry entry);  // with the lock held: replaces a waiting job of the same key
    void Drain(std::unique_lock<std::mutex>& lock);  // runs queued jobs until none is left
    void Finish(Entry entry, const std::string& problem);  // with the lock held: the one place after each write
    void Loop();

    Mode mode_;
    StorageHealth& health_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Entry> queue_;
    std::deque<Entry> failed_;  // waiting for the next try
    bool running_ = false;      // a job is being written right now
    bool stopping_ = false;
    std::thread thread_;        // last: it uses everything above
};

}  // namespace engine
