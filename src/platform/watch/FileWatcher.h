#pragma once
// Notice of changed files from the operating system (inotify), read without blocking: the
// game polls it once per frame. Folders are watched rather than files, since editors often save
// by writing a new file and renaming it over the old one, which a watch on the file would lose.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

namespace engine {

struct WatchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FileWatcher {
public:
    FileWatcher();  // throws WatchError when the system refuses a notification queue
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    /// Reports files written, renamed into or removed from this folder (not its subfolders).
    /// Watching a folder twice does nothing; throws WatchError naming a folder that cannot be watched.
    void Watch(const std::filesystem::path& folder);
    bool Watching(const std::filesystem::path& folder) const;

    /// The files changed since the last call, each once, in the order first seen; empty when
    /// nothing happened. Never waits.
    std::vector<std::filesystem::path> Poll();

private:
    int fd_ = -1;
    std::map<int, std::filesystem::path> folders_;  // by watch descriptor
};

}  // namespace engine
