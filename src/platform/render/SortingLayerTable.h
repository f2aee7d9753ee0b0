#pragma once
// The sorting-layer table of the content: a JSON array of layer names, back to front.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class SortingLayerTable {
public:
    static std::filesystem::path DefaultFile();  // sorting_layers.json in the content folder
    static std::vector<std::string> Read(const std::filesystem::path& file);  // throws RenderError naming the file and entry
};

}  // namespace engine
