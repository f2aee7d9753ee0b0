/*
 * Runs keyed write jobs in order, on its own thread or inside the caller. Submit and Flush fill
 * queue_, Drain runs its jobs with the mutex released, and Finish reports each outcome and keeps a
 * failure in failed_ for the next Submit or Flush. The mutex guards both queues and the flags.
 */
#include "platform/store/DurableWriter.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

std::string Run(const DurableWriter::Job& job) {
    try {
        return job();
    } catch (const std::exception& error) {
        // The message becomes the cause; an exception escaping on the writer thread would end the
        // program.
        return error.what();
    }
}

}  // namespace

DurableWriter::DurableWriter(Mode mode, StorageHealth& health) : mode_(mode), health_(health) {
    if (mode_ == Mode::Thread) thread_ = std::thread([this] { Loop(); });
}

DurableWriter::~DurableWriter() {
    // The last try for failed jobs; those that fail again are given up.
    Flush();
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
}

void DurableWriter::Submit(std::string key, Job job) {
    std::unique_lock lock(mutex_);
    // Failed jobs go first, so the latest of each key is still the last written.
    while (!failed_.empty()) {
        Entry retry = std::move(failed_.front());
        failed_.pop_front();
        // With A1 and B1 failed, submitting A2 drops A1 and queues B1, then A2.
        if (retry.key != key) Enqueue(std::move(retry));
    }
    Enqueue({std::move(key), std::move(job)});
    if (mode_ == Mode::Inline)
        Drain(lock);
    else
        wake_.notify_all();
}

void DurableWriter::Flush() {
    std::unique_lock lock(mutex_);
    while (!failed_.empty()) {
        Enqueue(std::move(failed_.front()));
        failed_.pop_front();
    }
    if (mode_ == Mode::Inline) {
        Drain(lock);
        return;
    }
    wake_.notify_all();
    // An empty queue is not enough, because Drain removes a job before running it.
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void DurableWriter::Enqueue(Entry entry) {
    std::erase_if(queue_, [&](const Entry& waiting) { return waiting.key == entry.key; });
    std::erase_if(failed_, [&](const Entry& waiting) { return waiting.key == entry.key; });
    queue_.push_back(std::move(entry));
}

void DurableWriter::Drain(std::unique_lock<std::mutex>& lock) {
    while (!queue_.empty()) {
        Entry entry = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        // Released so that a slow write does not block Submit on other threads.
        lock.unlock();
        std::string problem = Run(entry.job);
        lock.lock();
        running_ = false;
        Finish(std::move(entry), problem);
    }
    idle_.notify_all();
}

void DurableWriter::Finish(Entry entry, const std::string& problem) {
    health_.Report(entry.key, problem);
    // A newer job of the same key, queued meanwhile, supersedes a failed one.
    bool superseded = std::any_of(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.key == entry.key; });
    if (!problem.empty() && !superseded) failed_.push_back(std::move(entry));
}

void DurableWriter::Loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Empties the queue before stopping_ is looked at again.
        Drain(lock);
    }
}

}  // namespace engine
