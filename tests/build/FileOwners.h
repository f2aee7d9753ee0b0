#pragma once
// Which target a file under the tree belongs to: the target naming it as a source, or naming the
// .cpp beside a header; else the first target declared by the nearest CMakeLists above it, so
// subfolders without a CMakeLists of their own (src/game/flow) belong to the folder's target.
#include <filesystem>
#include <map>

#include "BuildTree.h"

namespace buildgraph {

class FileOwners {
public:
    explicit FileOwners(const BuildTree& tree);
    const Target* Owner(const std::filesystem::path& file) const;  // nullptr: no target's folder holds it

private:
    std::map<std::filesystem::path, const Target*> byFile_;
    std::map<std::filesystem::path, const Target*> byFolder_;
};

}  // namespace buildgraph
