/*
 * Matches each line on its own with a regular expression and does no preprocessing, so an include
 * in an inactive #if branch is returned too.
 */
#include "IncludeScanner.h"

#include <fstream>
#include <regex>
#include <stdexcept>

namespace buildgraph {

std::vector<QuotedInclude> ScanQuotedIncludes(const std::filesystem::path& file) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<QuotedInclude> includes;
    // Raised before each match, so the first line is 1.
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (std::regex_search(line, match, quoted)) includes.push_back({match[1].str(), number});
    }
    return includes;
}

}  // namespace buildgraph
