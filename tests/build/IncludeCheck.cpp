/*
 * Groups the files on disk by owning target, then compares the owners of the headers each target
 * includes with its direct links. Problems gathers the files and calls TargetProblems once per
 * target, which resolves each quoted include to a file and that file to an owner. Owners are
 * compared by address and the tree is held by reference, so it must outlive this object unchanged.
 */
#include "IncludeCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "IncludeScanner.h"

namespace buildgraph {

namespace {

namespace fs = std::filesystem;

// Works on the text of the paths alone: src/game relative to src is game, so it is within; tests
// relative to src is ../tests, whose first part rules it out. A folder counts as within itself,
// since the result is then a single dot.
bool IsWithin(const fs::path& path, const fs::path& dir) {
    const fs::path relative = path.lexically_relative(dir);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

// Members are built in declaration order, so root_ is already set when resolver_ reads it.
IncludeCheck::IncludeCheck(const BuildTree& tree, std::filesystem::path root)
    : tree_(tree), root_(std::move(root)), owners_(tree), resolver_(tree, root_ / "src") {}

std::vector<std::string> IncludeCheck::Problems() const {
    std::map<std::string, std::vector<fs::path>> filesOf;
    for (const char* top : {"src", "tests", "bench", "fuzz"}) {
        if (!fs::is_directory(root_ / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root_ / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".hpp" && extension != ".cpp")) continue;
            if (const Target* owner = owners_.Owner(entry.path().lexically_normal()))
                filesOf[owner->name].push_back(entry.path().lexically_normal());
        }
    }
    std::vector<std::string> problems;
    for (const Target& target : tree_.targets()) {
        // Indexing gives a target that owns no files an empty list, so its links are still
        // checked.
        std::vector<fs::path>& files = filesOf[target.name];
        // Directory iteration has no set order; sorting keeps the first include reported the same
        // on every run.
        std::sort(files.begin(), files.end());
        for (std::string& problem : TargetProblems(target, files)) problems.push_back(std::move(problem));
    }
    return problems;
}

std::vector<std::string> IncludeCheck::TargetProblems(const Target& target, const std::vector<fs::path>& files) const {
    struct Unlinked {
        std::string owner;
        int includes = 0;
        std::string first;
    };
    std::vector<Unlinked> unlinked;  // in order of first sight, for stable messages
    std::set<std::string> used;
    for (const fs::path& file : files) {
        for (const QuotedInclude& include : ScanQuotedIncludes(file)) {
            const auto header = resolver_.Resolve(target, file, include.path);
            const Target* owner = header ? owners_.Owner(*header) : nullptr;
            // An include that resolves to no file, or to a file of no target or of this one, needs
            // no link.
            if (!owner || owner == &target) continue;
            if (std::find(target.links.begin(), target.links.end(), owner->name) != target.links.end()) {
                used.insert(owner->name);
                continue;
            }
            auto seen = std::find_if(unlinked.begin(), unlinked.end(),
                                     [&](const Unlinked& u) { return u.owner == owner->name; });
            if (seen == unlinked.end()) {
                const std::string place = Relative(file) + ":" + std::to_string(include.line);
                // The count starts at 0 because the increment below also runs for a new entry.
                seen = unlinked.insert(unlinked.end(), {owner->name, 0, place + " \"" + include.path + "\""});
            }
            ++seen->includes;
        }
    }
    std::vector<std::string> problems;
    for (const Unlinked& u : unlinked)
        problems.push_back(target.name + " includes headers of " + u.owner + " without linking it (first " + u.first +
                           ", " + std::to_string(u.includes) + " in all)");
    if (IsWithin(target.folder, root_ / "src")) {
        for (const std::string& link : target.links)
            if (!used.count(link)) problems.push_back(target.name + " links " + link + " but includes none of its headers");
    }
    return problems;
}

std::string IncludeCheck::Relative(const fs::path& file) const { return file.lexically_relative(root_).generic_string(); }

}  // namespace buildgraph
