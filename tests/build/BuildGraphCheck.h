#pragma once
// The whole check over a source tree: its CMakeLists read, includes against links, link cycles.
#include <filesystem>
#include <string>
#include <vector>

namespace buildgraph {

std::vector<std::string> CheckBuildGraph(const std::filesystem::path& root);  // empty: the graph is true and acyclic

}  // namespace buildgraph
