#pragma once
// Finds the file a quoted include names, the way the compiler would for that target: the
// includer's folder, then src/, then the target's include folders and the public ones of every
// target it reaches through links.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BuildTree.h"

namespace buildgraph {

class IncludeResolver {
public:
    IncludeResolver(const BuildTree& tree, std::filesystem::path srcRoot);
    std::optional<std::filesystem::path> Resolve(const Target& target, const std::filesystem::path& includer,
                                                 const std::string& include) const;  // nullopt: not in the tree

private:
    std::vector<std::filesystem::path> SearchPath(const BuildTree& tree, const Target& target) const;

    std::filesystem::path srcRoot_;
    std::map<std::string, std::vector<std::filesystem::path>> searchPaths_;  // by target name
};

}  // namespace buildgraph
