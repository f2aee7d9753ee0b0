/*
 * Checks the paths that content files contain and makes the names that errors use for files. Check
 * looks only at the text of a path, not at the disk.
 */
#include "platform/content/ContentPath.h"

#include "platform/content/ValueError.h"

namespace engine::ContentPath {

void Check(std::string_view path) {
    std::string text(path);
    if (text.empty()) throw ValueError("the path is empty");
    // The colon test also refuses drive prefixes such as "C:art".
    if (text.front() == '/' || text.find('\\') != std::string::npos || text.find(':') != std::string::npos)
        throw ValueError("\"" + text + "\" must be a relative path with / between parts");
    for (const auto& part : std::filesystem::path(text))
        if (part == ".." || part == ".") throw ValueError("\"" + text + "\" must stay under the content folder");
}

std::string Label(const std::filesystem::path& file, const std::filesystem::path& root) {
    // Both sides are made absolute and normal so they can be compared. With root /c,
    // /c/levels/a.json becomes "levels/a.json", while /d/a.json would begin with ".." and is
    // returned as given.
    std::filesystem::path full = std::filesystem::absolute(file).lexically_normal();
    std::filesystem::path base = std::filesystem::absolute(root).lexically_normal();
    std::filesystem::path relative = full.lexically_relative(base);
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return file.generic_string();
}

}  // namespace engine::ContentPath
