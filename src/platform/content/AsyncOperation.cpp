/*
 * Holds completion callbacks until Finish stores the outcome, then runs them in the order added.
 */
#include "platform/content/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_)
        callback();
    else
        callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Finish(std::optional<ContentError> error) {
    error_ = std::move(error);
    progress_ = 1;
    // Set before the callbacks run, so a callback added from inside one runs at once.
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace engine
