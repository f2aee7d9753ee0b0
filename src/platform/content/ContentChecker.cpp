/*
 * Loads content files only to collect their errors. Check expands each given path through
 * FilesUnder, builds each file's tree with LoadDocument, runs the folder rules on it through
 * BrokenRule and then destroys the tree. Errors, whether thrown or returned by a rule, pass
 * through one report step that drops repeats, and a bad path or file does not stop the rest.
 */
#include "platform/content/ContentChecker.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"

namespace engine {

namespace {

const char* const kTreeFolders[] = {"scenes", "levels", "prefabs", "screens"};

// Compares whole folder names at any depth, leaving out the file's own name. The path is made
// absolute first, so "coin.json" named from inside prefabs still counts as lying there.
bool InFolderNamed(const std::filesystem::path& file, const char* folder) {
    for (const auto& part : std::filesystem::absolute(file).lexically_normal().parent_path())
        if (part == folder) return true;
    return false;
}

bool InTreeFolder(const std::filesystem::path& file) {
    for (const char* folder : kTreeFolders)
        if (InFolderNamed(file, folder)) return true;
    return false;
}

}  // namespace

std::vector<std::filesystem::path> ContentChecker::FilesUnder(const std::filesystem::path& path) const {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return {path};
    if (!std::filesystem::is_directory(path, error))
        throw ContentError(content_.Label(path), "", "", "no such file or folder");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file() && entry.path().extension() == ".json" && InTreeFolder(entry.path()))
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the reports the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<ContentError> ContentChecker::Check(const std::vector<std::filesystem::path>& paths) {
    std::vector<ContentError> errors;
    std::set<std::string> seen;  // a bad template is reported by its own file and by those using it
    auto report = [&](const ContentError& e) {
        // The full message text is the key, so equal errors count once whichever file led to them.
        if (seen.insert(e.what()).second) errors.push_back(e);
    };
    for (const auto& path : paths) {
        std::vector<std::filesystem::path> files;
        try {
            files = FilesUnder(path);
        } catch (const ContentError& e) {
            report(e);
            continue;
        }
        for (const auto& file : files) {
            try {
                ContentDocument document = content_.LoadDocument(file);
                std::optional<std::string> broken = BrokenRule(file, *document.root);
                // The rules need the built tree, so it goes only after they ran; broken holds its
                // own text.
                content_.runtime().DestroyImmediate(*document.root);
                if (broken) report(ContentError(content_.Label(file), "", "", *broken));
            } catch (const ContentError& e) {
                report(e);
            } catch (const std::exception& e) {
                // Whatever else a file sets off is its error too; the other files still get checked.
                report(ContentError(content_.Label(file), "", "", e.what()));
            }
        }
    }
    return errors;
}

std::optional<std::string> ContentChecker::BrokenRule(const std::filesystem::path& file, SceneObject& root) const {
    // The first broken rule in the order added wins, so a file yields at most one;
    // scenes/menu.json is passed as "menu".
    for (const FolderRule& r : rules_)
        if (InFolderNamed(file, r.folder.c_str()))
            if (std::optional<std::string> problem = r.rule(file.stem().string(), root)) return problem;
    return std::nullopt;
}

}  // namespace engine
