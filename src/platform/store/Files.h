#pragma once
// Every file under the data folder goes through here: paths that would leave the folder are
// refused, and writes replace a file atomically so a crash leaves the old or the new content,
// never a mix. Paths are relative to the folder, with `/` between parts.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/FileError.h"

namespace engine {

class Files {
public:
    explicit Files(std::filesystem::path root);  // creates the folder if needed
    const std::filesystem::path& root() const { return root_; }

    static constexpr std::size_t MaxFileBytes = 16 << 20;  // the most ReadAll reads: records are far smaller

    std::filesystem::path Join(std::string_view relative) const;     // full path, by its text alone; FileError if empty, absolute or `..`
    std::filesystem::path Resolve(std::string_view relative) const;  // Join, and FileError if a link leads it outside the folder
    bool Exists(std::string_view relative) const;                     // a file or folder is there
    std::string ReadAll(std::string_view relative) const;             // whole file; FileError with the OS error or if no regular file up to MaxFileBytes
    void WriteAtomic(std::string_view relative, std::string_view bytes) const;  // temporary, fsync, rename, folder fsync; old file kept on failure
    std::string MoveAside(std::string_view relative) const;           // renames to NAME.damaged-YYYYMMDD-HHMMSS[-N]; returns the new relative name
    void Rename(std::string_view from, std::string_view to) const;    // moves a file inside the folder; FileError if `to` exists
    bool Remove(std::string_view relative) const;                     // false if nothing was there
    int RemoveStaleTemporaries() const;  // temporaries of writes cut short (NAME.tmp-XXXXXX) directly inside; how many

    static std::filesystem::path DefaultDataFolder();  // $XDG_DATA_HOME/pullpour if that is absolute, else $HOME/.local/share/pullpour; FileError if neither

private:
    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;  // symlinks resolved, to check where a path really lands
};

}  // namespace engine
