#pragma once
// Reads a scene file and the templates it names away from the frame: parses each file, and
// decodes ahead the asset files they name that a subsystem can decode on any thread
// (AssetPrefetchers), so an asynchronous scene load spends its frames only on building. Works
// on a thread of its own, or (Inline, for builds without threads) one file per question asked.
//
// The templates come in groups, one per template the scene names directly, each with the
// templates it names before it, so building a group in order finds every template it copies
// already loaded. A file that cannot be read here comes without JSON: loading it the usual
// way reports the error with the name, object and field that use it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/content/ContentJson.h"

namespace engine {

class ScenePrefetch {
public:
    enum class Mode { Thread, Inline };
#ifdef __EMSCRIPTEN__
    static constexpr Mode kOffTheFrame = Mode::Inline;  // the browser build has no threads
#else
    static constexpr Mode kOffTheFrame = Mode::Thread;
#endif
    struct Part {
        std::string path;         // the template's path ("levels/level_01")
        std::optional<Json> json;  // none when it could not be read here
    };

    ScenePrefetch(Mode mode, std::filesystem::path root, std::filesystem::path scene, std::string label);
    ~ScenePrefetch();  // stops after the file in hand; what was read is freed on the reader's thread
    ScenePrefetch(const ScenePrefetch&) = delete;
    ScenePrefetch& operator=(const ScenePrefetch&) = delete;

    using Clock = std::chrono::steady_clock;
    /// The scene's JSON once read, else null; throws the ContentError reading it gave. With wait
    /// it blocks until then, adding the time blocked to waited.
    const Json* Scene(bool wait, Clock::duration& waited);
    /// The templates the scene names directly; valid once Scene() has given the scene.
    const std::vector<std::string>& named() const { return named_; }
    /// Group i (for named()[i]) once read, else null; wait as for Scene.
    const std::vector<Part>* Group(size_t i, bool wait, Clock::duration& waited);

    /// Done with everything it gave: the reader frees it all and ends, as freeing every parsed
    /// file at once takes milliseconds. Inline, it is freed here. Retired() tells when it has ended,
    /// so destroying it no longer waits.
    void Retire();
    bool Retired() const { return ended_; }

private:
    void Run();
    void Free();  // drops what was read
    bool Step();  // reads the next file or group; false once everything is read or it was stopped
    void ReadGroup(const std::string& path, std::vector<std::string>& chain, std::vector<Part>& group);
    void Prefetch(const Json& json) const;
    template <class Ready>
    void Await(std::unique_lock<std::mutex>& lock, bool wait, Clock::duration& waited, Ready ready);

    Mode mode_;
    std::filesystem::path root_;
    std::filesystem::path sceneFile_;
    std::string label_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> ended_{false};  // the reader has freed what it read and ended

    std::mutex mutex_;  // guards what the reader publishes below; published entries never change
    std::condition_variable published_;
    std::condition_variable retiring_;  // told when stopping_ is set
    bool sceneRead_ = false;
    std::optional<Json> scene_;
    std::exception_ptr sceneError_;
    std::vector<std::string> named_;  // written before sceneRead_ is published
    std::deque<std::vector<Part>> groups_;  // a deque: published groups keep their place

    std::set<std::string> read_;  // reader only: templates in an earlier group are not read again
    std::thread thread_;          // last: it uses everything above
};

}  // namespace engine
