#pragma once
#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {

class ContentSystem;

/// Loads content files to report what is wrong with them, building nothing live. A folder is
/// searched for the object-tree files of the content layout: the .json files inside a folder
/// named scenes, levels, prefabs or screens (sound recipes and the layer table are other
/// formats). A file named directly is always checked.
class ContentChecker {
public:
    explicit ContentChecker(ContentSystem& content) : content_(content) {}

    std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& path) const;  // sorted; ContentError if the path does not exist
    std::vector<ContentError> Check(const std::vector<std::filesystem::path>& paths);        // one error per bad file, in path order; identical ones once

private:
    ContentSystem& content_;
};

}  // namespace engine
