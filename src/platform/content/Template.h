#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

/// A handle to a template of the template store, by its path under the content root without
/// ".json" ("prefabs/kettle"). Content writes it "template:prefabs/kettle".
class Template {
public:
    Template() = default;
    Template(std::string path, SceneObject& root) : path_(std::move(path)), root_(&root) {}

    const std::string& path() const { return path_; }       // empty for none
    SceneObject* root() const { return root_.get(); }        // the template's root in the store; null for none
    explicit operator bool() const { return root() != nullptr; }
    bool operator==(const Template& other) const { return path_ == other.path_; }

private:
    std::string path_;
    Ref<SceneObject> root_;
};

}  // namespace engine
