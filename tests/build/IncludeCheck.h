#pragma once
// Compares what each target includes with what it links. Every target must link directly each
// target whose headers it includes; a target under src/ must also include something of each
// target it links, so that its links say exactly what it uses. Tests and benchmarks may link
// for symbols alone (their mains, their support), as may fuzz targets, so only the first rule
// holds for them.
#include <filesystem>
#include <string>
#include <vector>

#include "BuildTree.h"
#include "FileOwners.h"
#include "IncludeResolver.h"

namespace buildgraph {

class IncludeCheck {
public:
    IncludeCheck(const BuildTree& tree, std::filesystem::path root);
    std::vector<std::string> Problems() const;  // one line each, in declaration order of the targets

private:
    std::vector<std::string> TargetProblems(const Target& target, const std::vector<std::filesystem::path>& files) const;
    std::string Relative(const std::filesystem::path& file) const;

    const BuildTree& tree_;
    std::filesystem::path root_;
    FileOwners owners_;
    IncludeResolver resolver_;
};

}  // namespace buildgraph
