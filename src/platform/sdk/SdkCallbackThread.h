#pragma once
// The thread on which the simulated SDKs produce their answers, as real SDKs do on threads of
// their own. Each answer is posted from there to the Dispatcher, so it runs on the main thread
// at the next frame. Deliver waits until the post is done, which keeps the frame an answer
// arrives in the same from run to run. The web build has no threads: there Deliver posts the
// answers itself, on the main thread, which lands them on the same frame.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class SdkCallbackThread {
public:
    SdkCallbackThread();
    ~SdkCallbackThread();  // answers not yet posted, or posted and not yet run, are dropped
    SdkCallbackThread(const SdkCallbackThread&) = delete;
    SdkCallbackThread& operator=(const SdkCallbackThread&) = delete;

    void Deliver(std::vector<std::function<void()>> answers);  // posted in order from the worker; returns once posted
#ifdef __EMSCRIPTEN__
    std::thread::id id() const { return std::this_thread::get_id(); }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  // posted answers run only while it lives
#else
    std::thread::id id() const { return worker_.get_id(); }

private:
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> waiting_;
    uint64_t handedOver_ = 0;  // batches given to the worker
    uint64_t done_ = 0;        // batches it has posted
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  // posted answers run only while it lives
    std::jthread worker_;      // last: starts after the fields it uses
#endif
};

}  // namespace engine
