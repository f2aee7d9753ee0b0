#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {

class ContentSystem;
class SceneObject;

/// Loads content files to report what is wrong with them, building nothing live. A folder is
/// searched for the object-tree files of the content layout: the .json files inside a folder
/// named scenes, levels, prefabs or screens (sound recipes and the layer table are other
/// formats). A file named directly is always checked. Scene files (in a folder named scenes)
/// also answer the scene rules that the caller adds: what a whole scene must hold to work; the
/// files of another folder answer the rules added for that folder (levels: what a level needs).
class ContentChecker {
public:
    /// The problem with a built scene tree, or nothing.
    using SceneRule = std::function<std::optional<std::string>(const std::string& sceneName, SceneObject& root)>;

    explicit ContentChecker(ContentSystem& content) : content_(content) {}

    void AddSceneRule(SceneRule rule) { AddFolderRule("scenes", std::move(rule)); }
    void AddFolderRule(std::string folder, SceneRule rule) { rules_.push_back({std::move(folder), std::move(rule)}); }

    std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& path) const;  // sorted; ContentError if the path does not exist
    std::vector<ContentError> Check(const std::vector<std::filesystem::path>& paths);        // one error per bad file, in path order; identical ones once

private:
    struct FolderRule {
        std::string folder;  // the files it answers for lie in a folder of this name
        SceneRule rule;
    };
    std::optional<std::string> BrokenRule(const std::filesystem::path& file, SceneObject& root) const;

    ContentSystem& content_;
    std::vector<FolderRule> rules_;
};

}  // namespace engine
