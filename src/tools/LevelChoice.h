#pragma once
// Which level template `pullpour --level` names: its index in the play scene's allLevels, or its
// file name there ("level_01.json", also as "levels/level_01.json"). The template is loaded, so
// a file that does not load and an option it does not have are refused before the game starts.
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
class ContentSystem;
}

struct LevelChoiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LevelChoice {
    int templateIndex = 0;     // in allLevels
    std::string templatePath;  // "levels/level_01"
    int options = 0;           // how many play options the level has

    static constexpr const char* kPlayScene = "scenes/1.json";

    /// Throws LevelChoiceError naming what is wrong: no such index or file, a file that does not
    /// load or is no level, an option past the level's last.
    static LevelChoice Resolve(engine::ContentSystem& content, const std::string& asked, std::optional<int> option);
};
