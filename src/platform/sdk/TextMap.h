#pragma once
// A text-to-text map that keeps its entries in the order they were added, as the services send them.
#include <string>
#include <utility>
#include <vector>

namespace engine {

using TextMap = std::vector<std::pair<std::string, std::string>>;

}  // namespace engine
