/*
 * Loads the ordered layer names from a JSON file, reporting read failures, syntax errors and bad
 * entries alike as RenderError.
 */
#include "platform/render/SortingLayerTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/RegularFile.h"
#include "platform/render/RenderError.h"

namespace engine {

std::filesystem::path SortingLayerTable::DefaultFile() { return std::filesystem::path(PP_CONTENT_DIR) / "sorting_layers.json"; }

std::vector<std::string> SortingLayerTable::Read(const std::filesystem::path& file) {
    const std::string where = "sorting layers '" + file.string() + "'";
    std::string text;
    try {
        text = RegularFile::Read(file);
    } catch (const RegularFileError& error) {
        throw RenderError(where + ": " + error.cause());
    }
    nlohmann::json json;
    try {
        // The last two arguments turn on exceptions, which the catch below relies on, and let the
        // file contain comments.
        json = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {  // a syntax error or a number out of range
        throw RenderError(where + ": not valid JSON: " + e.what());
    }
    if (!json.is_array() || json.empty()) throw RenderError(where + ": expected an array of layer names, back to front");
    std::vector<std::string> names;
    for (size_t i = 0; i < json.size(); ++i) {
        // Entries are counted from 0 in messages, so the second name is "entry 1".
        const std::string entry = where + ": entry " + std::to_string(i);
        if (!json[i].is_string() || json[i].get<std::string>().empty()) throw RenderError(entry + ": expected a name");
        std::string name = json[i].get<std::string>();
        // The comparison is exact, so names differing only in case count as two layers.
        if (std::find(names.begin(), names.end(), name) != names.end())
            throw RenderError(entry + ": '" + name + "' is listed twice");
        // Appending keeps the file's order, which is the back-to-front order callers receive.
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace engine
