#pragma once
// Our targets and their direct links to one another, to find link cycles.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BuildTree.h"

namespace buildgraph {

class TargetGraph {
public:
    explicit TargetGraph(const BuildTree& tree);
    std::vector<std::vector<std::string>> Cycles() const;  // each as a path that ends where it starts

private:
    void Visit(const std::string& name, std::vector<std::string>& path, std::set<std::string>& done,
               std::vector<std::vector<std::string>>& cycles) const;

    std::vector<std::string> names_;  // declaration order, so cycles read the same on every run
    std::map<std::string, std::vector<std::string>> links_;
};

}  // namespace buildgraph
