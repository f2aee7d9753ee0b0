#pragma once
// The quoted includes of one source file; angle-bracket includes are system and imported headers.
#include <filesystem>
#include <string>
#include <vector>

namespace buildgraph {

struct QuotedInclude {
    std::string path;  // as written between the quotes
    int line = 0;
};

std::vector<QuotedInclude> ScanQuotedIncludes(const std::filesystem::path& file);  // std::runtime_error if unreadable

}  // namespace buildgraph
