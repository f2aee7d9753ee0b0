/*
 * Keeps the links between targets of the tree, dropping names it does not declare, and searches
 * them depth first from each target in declaration order. Cycles owns the path and the done set;
 * Visit updates both as it recurses.
 */
#include "TargetGraph.h"

#include <algorithm>

namespace buildgraph {

TargetGraph::TargetGraph(const BuildTree& tree) {
    for (const Target& target : tree.targets()) {
        names_.push_back(target.name);
        for (const std::string& link : target.links)
            if (tree.Find(link)) links_[target.name].push_back(link);
    }
}

std::vector<std::vector<std::string>> TargetGraph::Cycles() const {
    std::vector<std::vector<std::string>> cycles;
    std::set<std::string> done;
    std::vector<std::string> path;
    for (const std::string& name : names_)
        if (!done.count(name)) Visit(name, path, done, cycles);
    return cycles;
}

// Depth first; a link back to a target still on the path closes a cycle.
void TargetGraph::Visit(const std::string& name, std::vector<std::string>& path, std::set<std::string>& done,
                        std::vector<std::vector<std::string>>& cycles) const {
    path.push_back(name);
    if (auto links = links_.find(name); links != links_.end()) {
        for (const std::string& link : links->second) {
            // With a, b, c on the path and a link from c to b, the copy from b onward plus b again
            // gives b, c, b.
            if (auto onPath = std::find(path.begin(), path.end(), link); onPath != path.end()) {
                std::vector<std::string> cycle(onPath, path.end());
                cycle.push_back(link);
                cycles.push_back(std::move(cycle));
            } else if (!done.count(link)) {
                Visit(link, path, done, cycles);
            }
        }
    }
    path.pop_back();
    // Marked once its links are all followed, so later searches do not walk it again or report its
    // cycles from another start.
    done.insert(name);
}

}  // namespace buildgraph
