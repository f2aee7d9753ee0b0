#pragma once
// Asks `ready` again every few milliseconds until it says yes or `timeout` has passed.
#include <chrono>
#include <thread>

namespace e2e {

template <class Ready>
bool PollUntil(std::chrono::milliseconds timeout, Ready ready) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

}  // namespace e2e
