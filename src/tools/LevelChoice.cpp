/*
 * Turns the text given to --level into a template index, a path and an option count, or throws
 * LevelChoiceError with the reason. Resolve reads the play scene's level list through AllLevels,
 * matches the text against it as a whole number first and as a file name otherwise, then loads the
 * chosen template to count its options. The index it returns is a position in that list, so the
 * list keeps its order and length from reading to result.
 */
#include "tools/LevelChoice.h"

#include <charconv>
#include <filesystem>
#include <vector>

#include "game/flow/Level.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ContentSystem.h"

using namespace engine;

namespace {

constexpr std::string_view kTemplatePrefix = "template:";

/// The template paths of the play controller's allLevels, in order.
std::vector<std::string> AllLevels(const Json& object) {
    // The search goes depth first: an object's own components come before its children, and the
    // first GamePlay with an allLevels field ends the search in that object.
    if (object.contains("components"))
        for (const Json& component : object["components"])
            if (component.value("type", "") == "GamePlay" && component.contains("allLevels")) {
                std::vector<std::string> paths;
                for (const Json& entry : component["allLevels"]) {
                    // An entry that is not a string becomes an empty path instead of being
                    // dropped, so the later entries keep their index.
                    std::string path = entry.is_string() ? entry.get<std::string>() : "";
                    if (path.rfind(kTemplatePrefix, 0) == 0) path.erase(0, kTemplatePrefix.size());
                    paths.push_back(path);
                }
                return paths;
            }
    // An empty result counts as not found, so the search goes on with the next child.
    if (object.contains("children"))
        for (const Json& child : object["children"])
            if (std::vector<std::string> found = AllLevels(child); !found.empty()) return found;
    return {};
}

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    // The end check refuses trailing text: "12" gives 12, while "12a", "" and a number too large
    // for int give nothing and are then looked up as file names.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

LevelChoice LevelChoice::Resolve(ContentSystem& content, const std::string& asked, std::optional<int> option) {
    std::vector<std::string> levels;
    try {
        levels = AllLevels(ContentJson::ReadFile(content.root() / kPlayScene, kPlayScene));
    } catch (const std::exception& e) {
        throw LevelChoiceError(std::string("--level needs the play scene's level list: ") + e.what());
    }
    // This has to come before the range is built, as size() - 1 on an empty list would wrap to a
    // huge unsigned number.
    if (levels.empty()) throw LevelChoiceError(std::string(kPlayScene) + " lists no level templates (GamePlay.allLevels)");
    const std::string range = "0.." + std::to_string(levels.size() - 1);

    LevelChoice choice;
    if (std::optional<int> index = WholeNumber(asked)) {
        if (*index < 0 || *index >= static_cast<int>(levels.size()))
            throw LevelChoiceError("--level " + asked + ": the play scene's level list has templates " + range);
        choice.templateIndex = *index;
    } else {
        // Only the last part of the path is compared, with its extension: "levels/level_01.json"
        // and "level_01.json" both find "levels/level_01", but "level_01" does not. The first
        // match wins.
        const std::string fileName = std::filesystem::path(asked).filename().string();
        int found = -1;
        for (size_t i = 0; i < levels.size() && found < 0; ++i)
            if (std::filesystem::path(levels[i] + ".json").filename() == fileName) found = static_cast<int>(i);
        if (found < 0)
            throw LevelChoiceError("--level " + asked + ": no template of the play scene's level list (" + range + ", " +
                                   kPlayScene + ") is the file " + fileName);
        choice.templateIndex = found;
    }
    choice.templatePath = levels[choice.templateIndex];

    const Level* level = nullptr;
    try {
        Template loaded = content.templates().Load(choice.templatePath);
        level = loaded.root()->GetComponent<Level>();
    } catch (const std::exception& e) {
        throw LevelChoiceError("--level " + asked + ": " + e.what());
    }
    if (!level) throw LevelChoiceError("--level " + asked + ": " + choice.templatePath + ".json has no Level component on its root");
    choice.options = static_cast<int>(level->playOptions.size());
    if (option && *option >= choice.options)
        throw LevelChoiceError("--option " + std::to_string(*option) + ": " + choice.templatePath + " has options 0.." +
                               std::to_string(choice.options - 1));
    return choice;
}
