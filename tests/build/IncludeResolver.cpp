/*
 * Works out each target's include folders once, in the constructor, and later resolves includes by
 * trying files on disk in that order, the first regular file winning. The tree is read only during
 * construction.
 */
#include "IncludeResolver.h"

#include <deque>
#include <set>

namespace buildgraph {

namespace fs = std::filesystem;

IncludeResolver::IncludeResolver(const BuildTree& tree, fs::path srcRoot) : srcRoot_(std::move(srcRoot)) {
    for (const Target& target : tree.targets()) searchPaths_[target.name] = SearchPath(tree, target);
}

std::optional<fs::path> IncludeResolver::Resolve(const Target& target, const fs::path& includer,
                                                 const std::string& include) const {
    const fs::path local = (includer.parent_path() / include).lexically_normal();
    if (fs::is_regular_file(local)) return local;
    // at throws std::out_of_range for a target whose name was not in the tree at construction.
    for (const fs::path& dir : searchPaths_.at(target.name)) {
        const fs::path candidate = (dir / include).lexically_normal();
        if (fs::is_regular_file(candidate)) return candidate;
    }
    return std::nullopt;
}

// src/ comes first whatever the links say: includes are written relative to it, and a missing
// link must not hide the header it should have brought.
std::vector<fs::path> IncludeResolver::SearchPath(const BuildTree& tree, const Target& target) const {
    std::vector<fs::path> dirs = {srcRoot_};
    for (const IncludeDir& own : target.includeDirs) dirs.push_back(own.dir);
    std::set<std::string> seen = {target.name};
    std::deque<std::string> pending(target.links.begin(), target.links.end());
    // Breadth first, so folders of directly linked targets come before those further away. The set
    // starts with the target itself, so link cycles end and each target adds its folders once.
    while (!pending.empty()) {
        const std::string name = pending.front();
        pending.pop_front();
        const Target* linked = tree.Find(name);
        // A link that names no target of the tree adds no folders.
        if (!linked || !seen.insert(name).second) continue;
        for (const IncludeDir& published : linked->includeDirs)
            if (!published.isPrivate) dirs.push_back(published.dir);
        pending.insert(pending.end(), linked->links.begin(), linked->links.end());
    }
    return dirs;
}

}  // namespace buildgraph
