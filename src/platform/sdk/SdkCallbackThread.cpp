/*
 * Hands batches of answers from the calling thread to a worker, which posts them to the
 * Dispatcher. One mutex guards the waiting list and two counters, and a Deliver call returns once
 * the posted counter reaches its own batch number.
 */
#include "platform/sdk/SdkCallbackThread.h"

#include "platform/core/Dispatcher.h"

namespace engine {

namespace {
// An answer still queued when its SDK is gone must not run: it would reach a dead object.
void PostWhileAlive(const std::shared_ptr<const bool>& alive, std::function<void()> answer) {
    // Captures a weak pointer, since a shared one would keep the flag alive and let the answer run
    // after its owner is gone.
    Dispatcher::Post([alive = std::weak_ptr<const bool>(alive), answer = std::move(answer)] {
        if (alive.lock()) answer();
    });
}
}  // namespace

#ifdef __EMSCRIPTEN__
SdkCallbackThread::SdkCallbackThread() = default;

SdkCallbackThread::~SdkCallbackThread() = default;

void SdkCallbackThread::Deliver(std::vector<std::function<void()>> answers) {
    for (auto& answer : answers) PostWhileAlive(alive_, std::move(answer));
}
#else
SdkCallbackThread::SdkCallbackThread() : worker_([this](std::stop_token stop) { Run(stop); }) {}

SdkCallbackThread::~SdkCallbackThread() {
    // The stop request wakes the idle worker; a batch already handed over is still posted before
    // the loop ends.
    worker_.request_stop();
    worker_.join();
}

void SdkCallbackThread::Deliver(std::vector<std::function<void()>> answers) {
    if (answers.empty()) return;
    std::unique_lock lock(mutex_);
    for (auto& answer : answers) waiting_.push_back(std::move(answer));
    const uint64_t batch = ++handedOver_;
    wake_.notify_one();
    // Waiting releases the mutex, which lets the worker in. If batches 1 and 2 are taken together,
    // done_ goes straight to 2 and both callers return, hence >= and notify_all.
    posted_.wait(lock, [&] { return done_ >= batch; });
}

void SdkCallbackThread::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return done_ < handedOver_; })) {
        std::vector<std::function<void()>> answers;
        answers.swap(waiting_);
        const uint64_t batch = handedOver_;
        for (auto& answer : answers) PostWhileAlive(alive_, std::move(answer));
        done_ = batch;
        posted_.notify_all();
    }
}

#endif

}  // namespace engine
