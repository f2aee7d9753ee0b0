#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

/// A content file as loaded for tools: its tree, plus what the file said that the objects do
/// not keep — ids and template instances — so it can be written back the same way.
struct ContentDocument {
    std::string file;                                                // as named in errors
    Ref<SceneObject> root;                                           // in the staging scene until moved
    std::vector<std::pair<Ref<Object>, std::string>> ids;            // objects and components that carried an "id"
    std::vector<std::pair<Ref<SceneObject>, std::string>> instances; // roots of template instances, with the template's path
};

}  // namespace engine
