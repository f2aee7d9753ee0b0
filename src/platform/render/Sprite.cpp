/*
 * Makes a Sprite from the path of an art file: the extension and the file's existence are checked,
 * then the optional settings file is laid over the struct's defaults. The picture data is not
 * opened here, so Load says nothing about whether the image can be decoded.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/RegularFile.h"
#include "platform/render/RenderError.h"

namespace engine {

namespace {

// Lower-casing lets "CUP.PNG" pass the extension check. The lambda takes unsigned char because
// std::tolower is undefined for negative char values.
std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// An empty key means the problem concerns the whole file, and the key part is left out of the
// message.
RenderError SettingsError(const std::filesystem::path& settings, const std::string& key, const std::string& what) {
    return RenderError("sprite settings '" + settings.string() + "': " + (key.empty() ? "" : "key '" + key + "': ") +
                       what);
}

// Keys that are absent keep the value the sprite already has. Values are stored as they are read,
// so an error can leave the sprite half changed; Load throws its sprite away in that case.
void ApplySettings(const std::filesystem::path& settings, Sprite& sprite) {
    std::string text;
    try {
        text = RegularFile::Read(settings);
    } catch (const RegularFileError& error) {
        throw SettingsError(settings, "", error.cause());
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {  // a syntax error or a number out of range
        throw SettingsError(settings, "", std::string("not valid JSON: ") + e.what());
    }
    if (!json.is_object()) throw SettingsError(settings, "", "expected an object");
    for (const auto& [key, value] : json.items()) {
        if (key == "pixelsPerUnit") {
            // Zero has to be refused because SpriteRenderer divides by this value.
            if (!value.is_number() || value.get<double>() <= 0) throw SettingsError(settings, key, "expected a number above 0");
            sprite.pixelsPerUnit = value.get<float>();
        } else if (key == "pivot") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                throw SettingsError(settings, key, "expected two numbers [x, y]");
            sprite.pivot = {value[0].get<float>(), value[1].get<float>()};
        } else {
            // Refusing unknown keys makes a misspelt setting an error instead of a silently kept
            // default.
            throw SettingsError(settings, key, "unknown key (expected pixelsPerUnit or pivot)");
        }
    }
}

}  // namespace

std::filesystem::path Sprite::SettingsFile(const std::filesystem::path& file) {
    std::filesystem::path settings = file;
    // Appends rather than replacing the extension, so "cup.svg" and "cup.png" in one folder have
    // separate settings.
    settings += ".json";
    return settings;
}

std::shared_ptr<const Sprite> Sprite::Load(const std::filesystem::path& file) {
    const std::string extension = LowerExtension(file);
    if (extension != ".svg" && extension != ".png")
        throw RenderError("sprite '" + file.string() + "': expected an .svg or .png file");
    if (!std::filesystem::is_regular_file(file)) throw RenderError("sprite '" + file.string() + "': no such file");
    auto sprite = std::make_shared<Sprite>();
    sprite->file = file;
    const std::filesystem::path settings = SettingsFile(file);
    if (std::filesystem::exists(settings)) ApplySettings(settings, *sprite);
    return sprite;
}

}  // namespace engine
