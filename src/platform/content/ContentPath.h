#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::ContentPath {

/// A path written in content ("art/kettle.svg", "prefabs/kettle"): relative, `/` between parts,
/// never leaving the content root. Throws ValueError otherwise.
void Check(std::string_view path);
/// How a file is named in errors: under the content root when it is there, else as given.
std::string Label(const std::filesystem::path& file, const std::filesystem::path& root);

}  // namespace engine::ContentPath
