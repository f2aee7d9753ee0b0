#pragma once
// Content files are JSON with comments. Parsing keeps the keys in file order, so errors and
// overrides follow the file; writing gives the canonical layout: two-space indents, arrays of
// plain values on one line.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace ContentJson {
Json Parse(std::string_view text, const std::string& file);                 // ContentError with line and column
Json ReadFile(const std::filesystem::path& path, const std::string& file);  // ContentError when missing or malformed
std::string Format(const Json& value);                                       // canonical text, ending in a newline
std::string Describe(const Json& value);                                     // short form for messages: `"abc"`, `[1, 2]`
}  // namespace ContentJson

}  // namespace engine
