#pragma once
#include <filesystem>
#include <vector>

namespace engine {

// Renders every recipe NAME.json in folder to NAME.wav beside it (16-bit mono at the mixer rate)
// and returns the WAV paths in name order. Every recipe is read and rendered before any file is
// written, so one bad recipe changes nothing; the AudioError then lists every bad recipe,
// including renders that would clip.
std::vector<std::filesystem::path> RenderRecipes(const std::filesystem::path& folder);

}  // namespace engine
