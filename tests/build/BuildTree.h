#pragma once
// The targets the CMakeLists declare, in declaration order, as far as the build graph needs them.
#include <filesystem>
#include <string>
#include <vector>

namespace buildgraph {

struct IncludeDir {
    std::filesystem::path dir;
    bool isPrivate = false;  // PRIVATE: seen by the target itself, not by those linking it
};

struct Target {
    std::string name;
    std::filesystem::path folder;  // of the CMakeLists that declares it
    std::vector<std::filesystem::path> sources;
    std::vector<std::string> links;  // direct, without imported (::) targets and generator expressions
    std::vector<IncludeDir> includeDirs;
};

class BuildTree {
public:
    Target& Add(Target target, const std::string& where);  // std::runtime_error if the name is taken
    Target& Get(const std::string& name, const std::string& where);  // std::runtime_error if undeclared
    const Target* Find(const std::string& name) const;  // nullptr: not one of ours
    const std::vector<Target>& targets() const { return targets_; }

private:
    std::vector<Target> targets_;
};

}  // namespace buildgraph
