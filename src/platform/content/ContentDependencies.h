#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The files under the content root that a content file is built from: the file itself, the
/// templates it places or names ("prefabs/coin", "template:levels/level_00") and theirs in
/// turn, and the assets they name ("art/levels/coin.svg", "audio/pop.wav") with the pictures'
/// import settings beside them. Paths are under the root, sorted. A file that does not parse
/// contributes only itself, so a broken save still counts as one of them.
std::vector<std::string> ContentDependencies(const std::filesystem::path& root, const std::string& file);

}  // namespace engine
