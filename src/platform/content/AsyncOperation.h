#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {

/// A scene load spread over frames (SceneManager::LoadSceneAsync).
class AsyncOperation {
public:
    float progress() const { return progress_; }  // rises from 0 to 1 over the frames of the load; 1 once done
    bool isDone() const { return done_; }
    const std::optional<ContentError>& error() const { return error_; }  // set when it failed; the scene before it stays
    void OnCompleted(std::function<void()> callback);                      // once it is done; at once if it already is

private:
    friend class SceneManager;
    void Advance(float progress) { progress_ = progress; }
    void Finish(std::optional<ContentError> error);  // done: runs the completion callbacks

    float progress_ = 0;
    bool done_ = false;
    std::optional<ContentError> error_;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
