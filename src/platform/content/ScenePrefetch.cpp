/*
 * Reads and parses a scene file, then one group of templates for each template the scene names,
 * and publishes the results for the frame to pick up. In Thread mode Run repeats Step on its own
 * thread while the owner asks through Scene and Group; in Inline mode those two calls run Step
 * themselves. Slow reading happens outside mutex_, which is held just to publish or look. After
 * the last Step the thread sleeps until Retire, then frees the data itself.
 */
#include "platform/content/ScenePrefetch.h"

#include <algorithm>

#include "platform/content/AssetPrefetchers.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLimits.h"
#include "platform/content/ContentPath.h"
#include "platform/content/ValueError.h"

namespace engine {

namespace {

// Templates a file names directly, in file order.
void CollectTemplates(const Json& json, std::vector<std::string>& found) {
    // Keeps the first occurrence of a path, so a template named twice gets a single group.
    auto add = [&](std::string path) {
        if (std::find(found.begin(), found.end(), path) == found.end()) found.push_back(std::move(path));
    };
    // "template:" is 9 characters long, so "template:prefabs/kettle" adds "prefabs/kettle". The
    // "template" member below holds the bare path without that prefix.
    if (json.is_string() && json.get_ref<const std::string&>().rfind("template:", 0) == 0)
        add(json.get_ref<const std::string&>().substr(9));
    if (json.is_object() && json.contains("template") && json["template"].is_string()) add(json["template"].get<std::string>());
    if (json.is_structured())
        for (const Json& part : json) CollectTemplates(part, found);
}

}  // namespace

ScenePrefetch::ScenePrefetch(Mode mode, std::filesystem::path root, std::filesystem::path scene, std::string label)
    : mode_(mode), root_(std::move(root)), sceneFile_(std::move(scene)), label_(std::move(label)) {
    if (mode_ == Mode::Thread) thread_ = std::thread([this] { Run(); });
}

ScenePrefetch::~ScenePrefetch() {
    Retire();
    if (thread_.joinable()) thread_.join();
}

// Pointers obtained from Scene and Group dangle once the data is freed, so callers must be done
// with them before this call. Calling it again, as the destructor does, is harmless.
void ScenePrefetch::Retire() {
    {
        // stopping_ is atomic, yet it is set under the lock: otherwise Run could test it, find it
        // false and miss the notification before falling asleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    retiring_.notify_all();
    if (mode_ == Mode::Inline) {
        Free();
        ended_ = true;
    }
}

void ScenePrefetch::Run() {
    while (Step()) {
    }
    {
        std::unique_lock lock(mutex_);
        retiring_.wait(lock, [this] { return stopping_.load(); });
    }
    Free();
    ended_ = true;
}

void ScenePrefetch::Free() {
    // Swapped out under the lock, destroyed after it.
    std::optional<Json> scene;
    std::deque<std::vector<Part>> groups;
    {
        std::lock_guard lock(mutex_);
        scene.swap(scene_);
        groups.swap(groups_);
    }
}

template <class Ready>
void ScenePrefetch::Await(std::unique_lock<std::mutex>& lock, bool wait, Clock::duration& waited, Ready ready) {
    // Inline there is no other thread to publish anything, so waiting would never end. When the
    // result is already there, nothing is added to waited.
    if (!wait || mode_ != Mode::Thread || ready()) return;
    const Clock::time_point began = Clock::now();
    published_.wait(lock, ready);
    waited += Clock::now() - began;
}

const Json* ScenePrefetch::Scene(bool wait, Clock::duration& waited) {
    if (mode_ == Mode::Inline && !sceneRead_) Step();
    std::unique_lock lock(mutex_);
    Await(lock, wait, waited, [this] { return sceneRead_; });
    if (!sceneRead_) return nullptr;
    if (sceneError_) std::rethrow_exception(sceneError_);
    // The pointer stays valid after the lock is released, because scene_ is not written again
    // until Free.
    return &*scene_;
}

const std::vector<ScenePrefetch::Part>* ScenePrefetch::Group(size_t i, bool wait, Clock::duration& waited) {
    // One Step adds one group, so groups are meant to be asked for in order from 0. Push_back on a
    // deque leaves existing elements in place, which keeps earlier pointers valid.
    if (mode_ == Mode::Inline && groups_.size() <= i) Step();
    std::unique_lock lock(mutex_);
    Await(lock, wait, waited, [this, i] { return groups_.size() > i; });
    return i < groups_.size() ? &groups_[i] : nullptr;
}

// The first call reads the scene and later calls read one group each. With two templates named,
// the calls return true, true, false. After a scene error it returns false and no groups are read.
bool ScenePrefetch::Step() {
    if (stopping_) return false;
    if (!sceneRead_) {
        std::optional<Json> scene;
        std::exception_ptr error;
        std::vector<std::string> named;
        try {
            scene = ContentJson::ReadFile(sceneFile_, label_);
            CollectTemplates(*scene, named);
            Prefetch(*scene);
        } catch (...) {
            // An exception must not leave the reader's thread, so it is stored here and rethrown
            // by Scene to whoever asks.
            error = std::current_exception();
        }
        std::lock_guard lock(mutex_);
        scene_ = std::move(scene);
        sceneError_ = error;
        named_ = std::move(named);
        sceneRead_ = true;
        published_.notify_all();
        return !sceneError_;
    }
    size_t next;
    {
        std::lock_guard lock(mutex_);
        next = groups_.size();
    }
    if (next >= named_.size()) return false;
    std::vector<Part> group;
    std::vector<std::string> chain;
    ReadGroup(named_[next], chain, group);
    std::lock_guard lock(mutex_);
    groups_.push_back(std::move(group));
    published_.notify_all();
    return groups_.size() < named_.size();
}

void ScenePrefetch::ReadGroup(const std::string& path, std::vector<std::string>& chain, std::vector<Part>& group) {
    // A template containing itself, or templates deeper than content may nest, are left to the
    // usual load, which reports them.
    if (stopping_ || read_.count(path) || chain.size() >= static_cast<size_t>(ContentLimits::kObjectDepth) ||
        std::find(chain.begin(), chain.end(), path) != chain.end())
        return;
    // Marked before reading, so a file that fails is not tried again when another template names
    // it.
    read_.insert(path);
    std::optional<Json> json;
    try {
        ContentPath::Check(path);
        json = ContentJson::ReadFile(root_ / (path + ".json"), path + ".json");
    } catch (const std::exception&) {
        // The entry without JSON keeps its place, so the loader tries the path itself and meets
        // the error there.
        group.push_back({path, std::nullopt});
        return;
    }
    std::vector<std::string> inner;
    CollectTemplates(*json, inner);
    chain.push_back(path);
    // Inner templates are appended before their container: if a names b and b names c, the group
    // is c, b, a.
    for (const std::string& name : inner) ReadGroup(name, chain, group);
    chain.pop_back();
    Prefetch(*json);
    group.push_back({path, std::move(json)});
}

void ScenePrefetch::Prefetch(const Json& json) const {
    if (json.is_structured()) {
        for (const Json& part : json) Prefetch(part);
        return;
    }
    // Any string ending in a registered extension counts as an asset name, whichever field it is
    // in; other text finds no decoder and is skipped. The decoder's return value is ignored here.
    if (!json.is_string()) return;
    const std::string& text = json.get_ref<const std::string&>();
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) return;
    const AssetPrefetchers::Decode* decode = AssetPrefetchers::Find(text.substr(dot));
    if (!decode) return;
    try {
        ContentPath::Check(text);
        (*decode)(root_ / text);
    } catch (const std::exception&) {
        // Reported with its name, object and field when the content loads it.
    }
}

}  // namespace engine
