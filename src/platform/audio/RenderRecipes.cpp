/*
 * Renders every .json recipe in a folder to a WAV file beside it. All recipes are rendered and
 * checked in memory before the first file is written, so one bad recipe leaves the folder as it
 * was and every problem is reported in a single error.
 */
#include "platform/audio/RenderRecipes.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/audio/AudioError.h"
#include "platform/audio/Synthesizer.h"
#include "platform/audio/WavFile.h"

namespace engine {

std::vector<std::filesystem::path> RenderRecipes(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) throw AudioError(folder.string() + ": not a folder");
    std::vector<std::filesystem::path> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") recipes.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the order of messages and results.
    std::sort(recipes.begin(), recipes.end());

    std::vector<WavData> renders;
    std::vector<std::string> problems;
    for (const auto& path : recipes) {
        try {
            WavData wav = Synthesizer::RenderWav(SynthRecipe::Load(path));
            float peak = 0;
            for (float s : wav.samples) peak = std::max(peak, std::abs(s));
            if (peak > 1.0f) {
                std::ostringstream message;
                message << path.string() << ": peaks at " << peak << " and would clip; lower its gain";
                problems.push_back(message.str());
            }
            // A render that is too loud is kept too, but its entry in problems prevents any
            // writing.
            renders.push_back(std::move(wav));
        } catch (const AudioError& e) {
            problems.push_back(e.what());
        }
    }
    if (!problems.empty()) {
        std::string all = std::to_string(problems.size()) + " of " + std::to_string(recipes.size()) + " recipes failed:";
        for (const auto& p : problems) all += "\n  " + p;
        throw AudioError(all);
    }

    std::vector<std::filesystem::path> written;
    // Without problems each recipe added exactly one render, so index i pairs the two lists; a
    // failed recipe would have shifted them.
    for (size_t i = 0; i < recipes.size(); ++i) {
        auto wav = recipes[i];
        wav.replace_extension(".wav");
        WavFile::Write(wav, renders[i]);
        written.push_back(wav);
    }
    return written;
}

}  // namespace engine
