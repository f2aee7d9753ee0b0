/*
 * Loads template files once and keeps their object trees in a scene of their own. Both Load
 * overloads answer from loaded_ when they can; otherwise they check the path, build the tree in
 * staging and move it into scene_. Building can lead back into Load for templates inside the file,
 * and loading_ is the stack of names that exposes cycles and excessive depth. SetAside and PutBack
 * let a caller try a fresh load and return to the earlier template.
 */
#include "platform/content/TemplateStore.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/ContentLimits.h"
#include "platform/content/ContentPath.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/ValueError.h"
#include "platform/core/Runtime.h"

namespace engine {

Template TemplateStore::Load(std::string_view path) {
    // An entry whose root has been destroyed converts to false, so it is loaded again and
    // replaced.
    if (auto it = loaded_.find(path); it != loaded_.end() && it->second) return it->second;
    std::string name(path);
    CheckLoadable(name);
    std::filesystem::path file = content_.root() / (name + ".json");
    std::error_code error;  // a name too long for the file system is missing too, not a raw filesystem_error
    if (!std::filesystem::is_regular_file(file, error)) throw ValueError("missing template file " + name + ".json");
    return Build(name, ContentJson::ReadFile(file, name + ".json"));
}

Template TemplateStore::Load(std::string_view path, const Json& json) {
    if (auto it = loaded_.find(path); it != loaded_.end() && it->second) return it->second;
    std::string name(path);
    CheckLoadable(name);
    return Build(name, json);
}

void TemplateStore::CheckLoadable(const std::string& name) const {
    ContentPath::Check(name);
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        std::string chain;
        // Starts at the first occurrence, leaving out files outside the loop: with loading_ at [x,
        // a, b] and name a, the chain reads "a -> b -> a".
        for (auto it = std::find(loading_.begin(), loading_.end(), name); it != loading_.end(); ++it) chain += *it + " -> ";
        throw ValueError("template " + name + " contains itself: " + chain + name);
    }
    // Each template inside another nests objects one deeper, so a longer chain could never load;
    // refusing it here keeps the loading recursion as shallow as the objects.
    if (loading_.size() >= ContentLimits::kObjectDepth)
        throw ValueError("templates inside templates more than " + std::to_string(ContentLimits::kObjectDepth) + " deep");
}

Template TemplateStore::Build(const std::string& name, const Json& json) {
    loading_.push_back(name);
    SceneObject* root = nullptr;
    try {
        root = content_.BuildStaged(json, name + ".json").root.get();
    } catch (...) {
        // Without this pop a failed template would stay on the stack, and the next attempt to load
        // it would be refused as containing itself.
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();
    content_.runtime().MoveToScene(*root, scene_);
    Template loaded(name, *root);
    loaded_[name] = loaded;
    return loaded;
}

// After this PathOf returns an empty string for the old root, while Contains still holds for it,
// because its objects have not left scene_.
Template TemplateStore::SetAside(std::string_view path) {
    auto it = loaded_.find(path);
    if (it == loaded_.end()) return {};
    Template old = it->second;
    loaded_.erase(it);
    return old;
}

void TemplateStore::PutBack(std::string_view path, const Template& old) {
    auto it = loaded_.find(path);
    if (it != loaded_.end()) {
        // The comparison with old.root() keeps the tree being restored from being destroyed when
        // the entry already refers to it.
        if (it->second.root() && it->second.root() != old.root()) content_.runtime().DestroyImmediate(*it->second.root());
        loaded_.erase(it);
    }
    // An empty old leaves the path unloaded, which matches what SetAside returned when there was
    // nothing to forget.
    if (old) loaded_[std::string(path)] = old;
}

bool TemplateStore::Contains(const SceneObject& object) const { return object.scene() == &scene_; }

std::string TemplateStore::PathOf(const SceneObject& root) const {
    for (const auto& [path, t] : loaded_)
        if (t.root() == &root) return path;
    return {};
}

}  // namespace engine
