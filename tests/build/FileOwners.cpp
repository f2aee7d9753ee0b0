/*
 * Fills two maps from the declared targets, then answers lookups by exact file before climbing the
 * folders. Both maps hold pointers to the tree's targets, so the tree must outlive this object.
 */
#include "FileOwners.h"

namespace buildgraph {

namespace fs = std::filesystem;

FileOwners::FileOwners(const BuildTree& tree) {
    for (const Target& target : tree.targets()) {
        // emplace keeps the earlier entry, so the first target declared in a folder owns it.
        byFolder_.emplace(target.folder, &target);
        for (const fs::path& source : target.sources) byFile_.emplace(source, &target);
    }
    for (const Target& target : tree.targets()) {  // after every named source, which wins
        for (const fs::path& source : target.sources)
            for (const char* header : {".h", ".hpp"}) byFile_.emplace(fs::path(source).replace_extension(header), &target);
    }
}

const Target* FileOwners::Owner(const fs::path& file) const {
    if (auto named = byFile_.find(file); named != byFile_.end()) return named->second;
    for (fs::path dir = file.parent_path();; dir = dir.parent_path()) {
        if (auto folder = byFolder_.find(dir); folder != byFolder_.end()) return folder->second;
        // The parent of a root or of an empty path is itself, which ends the climb.
        if (dir == dir.parent_path()) return nullptr;
    }
}

}  // namespace buildgraph
