#include "platform/content/ContentDependencies.h"

#include <set>
#include <string_view>

#include "platform/content/ContentError.h"
#include "platform/content/ContentJson.h"

namespace engine {

namespace {

constexpr std::string_view kTemplatePrefix = "template:";

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void Collect(const std::filesystem::path& root, const std::string& file, std::set<std::string>& found);

void CollectStrings(const std::filesystem::path& root, const Json& value, std::set<std::string>& found) {
    if (value.is_object() || value.is_array()) {
        for (const Json& item : value) CollectStrings(root, item, found);
        return;
    }
    if (!value.is_string()) return;
    std::string text = value.get<std::string>();
    if (text.rfind(kTemplatePrefix, 0) == 0) text.erase(0, kTemplatePrefix.size());
    if (text.empty() || text.front() == '/' || text.find("..") != std::string::npos) return;
    // An asset ("art/key.svg"), a template ("prefabs/coin" is prefabs/coin.json) or an asset's
    // import settings beside it ("art/key.svg.json"): the last two are read for what they name.
    if (IsFile(root / text)) found.insert(text);
    if (IsFile(root / (text + ".json"))) Collect(root, text + ".json", found);
}

void Collect(const std::filesystem::path& root, const std::string& file, std::set<std::string>& found) {
    if (!found.insert(file).second) return;
    try {
        CollectStrings(root, ContentJson::ReadFile(root / file, file), found);
    } catch (const ContentError&) {
        // Only the file itself: what it names is known again once it parses.
    }
}

}  // namespace

std::vector<std::string> ContentDependencies(const std::filesystem::path& root, const std::string& file) {
    std::set<std::string> found;
    Collect(root, file, found);
    return {found.begin(), found.end()};
}

}  // namespace engine
