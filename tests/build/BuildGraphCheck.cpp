/*
 * Reads the build files under the normalised root into a tree, then returns the include and link
 * problems followed by one line per link cycle. A reader failure leaves as an exception, not as an
 * entry in the list.
 */
#include "BuildGraphCheck.h"

#include "CMakeReader.h"
#include "IncludeCheck.h"
#include "TargetGraph.h"

namespace buildgraph {

std::vector<std::string> CheckBuildGraph(const std::filesystem::path& root) {
    const std::filesystem::path normal = std::filesystem::absolute(root).lexically_normal();
    const BuildTree tree = CMakeReader(normal).Read();
    std::vector<std::string> problems = IncludeCheck(tree, normal).Problems();
    for (const std::vector<std::string>& cycle : TargetGraph(tree).Cycles()) {
        std::string text = "link cycle:";
        for (size_t i = 0; i < cycle.size(); ++i) text += (i ? " -> " : " ") + cycle[i];
        problems.push_back(text);
    }
    return problems;
}

}  // namespace buildgraph
