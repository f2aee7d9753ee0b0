/*
 * Reads, writes, moves and removes files below one data folder and refuses paths that lead out of
 * it. Callers pass relative paths: Join checks the text, Resolve also checks where symbolic links
 * lead, and the operations on a named file start from Resolve. WriteAtomic replaces a file through
 * a temporary one, a sync and a rename, and RemoveStaleTemporaries clears what interrupted writes
 * left in the root. File failures are thrown as FileError.
 */
#include "platform/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include "platform/core/RegularFile.h"

#include "platform/store/DurableWrites.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string OsError(int error) { return std::strerror(error); }

// Closes the descriptor when the scope ends, whatever way it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int Close() {  // 0 or the errno of a failed close
        int result = ::close(fd_) == 0 ? 0 : errno;
        // Given up even when the close failed, so the destructor cannot close a number that may by
        // then belong to another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Deletes the temporary file of a write that did not reach its rename.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }
    // Called after the rename, when the temporary name no longer exists; the empty path tells the
    // destructor to do nothing.
    void Keep() { path_.clear(); }

private:
    std::string path_;
};

// Compares whole path components, not characters: /data/game2 is not inside /data/game, while the
// folder itself counts as inside.
bool IsInside(const fs::path& path, const fs::path& folder) {
    auto [folderEnd, pathEnd] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes: of 10 with 4 written, the loop goes on with
        // the other 6. A false return leaves the cause in errno for the caller.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Local time to the second, so two calls within one second can give the same text; MoveAside adds
// a number for that case.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Occupied(const fs::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a link whose target is missing still occupies its
    // name.
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

Files::Files(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    fs::create_directories(root_, error);
    // Runs after the creation because canonical needs an existing path. Resolve compares real
    // paths with this one, so a data folder that is itself reached through a link still matches.
    if (!error) canonicalRoot_ = fs::canonical(root_, error);
    if (error) throw FileError("Cannot create the data folder " + root_.string() + ": " + error.message());
}

fs::path Files::Join(std::string_view relative) const {
    if (relative.empty()) throw FileError("Empty path refused in the data folder " + root_.string());
    fs::path path{std::string(relative)};
    if (path.has_root_path())
        throw FileError("Absolute path " + path.string() + " refused: files must stay inside the data folder " +
                        root_.string());
    // Even a/../b, which would stay inside, is refused. The test is by component, so a name like
    // a..b passes.
    if (std::find(path.begin(), path.end(), fs::path("..")) != path.end())
        throw FileError("Path " + path.string() + " refused: '..' would leave the data folder " + root_.string());
    return (root_ / path).lexically_normal();
}

fs::path Files::Resolve(std::string_view relative) const {
    fs::path full = Join(relative);
    std::error_code error;
    // Follows links in the part of the path that exists and appends the rest, so a file not yet
    // created can be checked too.
    fs::path real = fs::weakly_canonical(full, error);
    if (error) throw FileError("Cannot resolve " + full.string() + ": " + error.message());
    if (!IsInside(real, canonicalRoot_))
        throw FileError("Path " + std::string(relative) + " refused: it leads to " + real.string() +
                        ", outside the data folder " + root_.string());
    // Returns the path as joined, not the link's target, so Remove and Rename act on a final link
    // itself.
    return full;
}

bool Files::Exists(std::string_view relative) const {
    fs::path path = Resolve(relative);
    std::error_code error;
    bool exists = fs::exists(path, error);
    if (error) throw FileError("Cannot check " + path.string() + ": " + error.message());
    return exists;
}

std::string Files::ReadAll(std::string_view relative) const {
    try {
        return RegularFile::Read(Resolve(relative), MaxFileBytes);
    } catch (const RegularFileError& error) {
        throw FileError(std::string("Cannot read ") + error.what());
    }
}

void Files::WriteAtomic(std::string_view relative, std::string_view bytes) const {
    fs::path target = Resolve(relative);
    fs::path folder = target.parent_path();
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) throw FileError("Cannot create the folder " + folder.string() + ": " + folderError.message());

    // Same folder as the target, so the rename stays on one file system and is atomic.
    std::string pattern = (folder / (target.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp replaces the six X characters in place, so pattern holds the real file name
    // afterwards. O_CLOEXEC closes the descriptor in programs started by exec.
    FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (file.get() < 0)
        throw FileError("Cannot create a temporary file next to " + target.string() + ": " + OsError(errno));
    // Made only after the creation succeeded, so a failed one deletes nothing. From here on, each
    // early exit removes the temporary file.
    TemporaryFile temporary(pattern);

    auto fail = [&](int error) {
        return FileError("Cannot write " + target.string() + ": " + OsError(error) + " (the old file is unchanged)");
    };
    if (!WriteAll(file.get(), bytes)) throw fail(errno);
    // The contents must reach the disk before the rename, or a power cut could leave the target's
    // name on an incomplete file.
    if (::fsync(file.get()) != 0) throw fail(errno);
    // A close can still report a write error, so it is checked while the old file is in place.
    if (int error = file.Close()) throw fail(error);
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) throw fail(errno);
    temporary.Keep();

    // Without this the rename itself may not survive a power cut.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new contents already stand under the target's name here, so this error, unlike those
    // from fail, does not mean the old file is still there.
    if (directory.get() < 0 || ::fsync(directory.get()) != 0)
        throw FileError("Wrote " + target.string() + " but cannot sync its folder: " + OsError(errno));
    // Reached only after the folder sync, since the listener is told of durable writes alone.
    DurableWrites::Done();
}

std::string Files::MoveAside(std::string_view relative) const {
    fs::path from = Resolve(relative);
    if (!Occupied(from)) throw FileError("Cannot move aside " + from.string() + ": no such file");
    std::string base = std::string(relative) + ".damaged-" + Timestamp();
    // Tries the plain name first, then the same name with -1, -2 and so on until one is free. The
    // name returned is relative, like the one passed in.
    for (int attempt = 0;; ++attempt) {
        std::string candidate = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (Occupied(Resolve(candidate))) continue;
        Rename(relative, candidate);
        return candidate;
    }
}

void Files::Rename(std::string_view from, std::string_view to) const {
    fs::path source = Resolve(from);
    fs::path destination = Resolve(to);
    // rename would silently replace an existing file, so a taken name has to be refused
    // beforehand.
    if (Occupied(destination))
        throw FileError("Cannot move " + source.string() + " to " + destination.string() + ": that name is taken");
    if (::rename(source.c_str(), destination.c_str()) != 0)
        throw FileError("Cannot move " + source.string() + " to " + destination.string() + ": " + OsError(errno));
}

bool Files::Remove(std::string_view relative) const {
    fs::path path = Resolve(relative);
    std::error_code error;
    // Gives false when nothing was there; a folder that is not empty is an error.
    bool removed = fs::remove(path, error);
    if (error) throw FileError("Cannot remove " + path.string() + ": " + error.message());
    return removed;
}

// Looks at the root alone, not at subfolders. Call it while no write is under way, because a
// temporary file in use matches the pattern as well.
int Files::RemoveStaleTemporaries() const {
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator entry(root_, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        std::size_t mark = name.rfind(".tmp-");
        // The mark has 5 characters and mkostemp adds 6, hence 11: in save.json.tmp-a1B2c3 the
        // mark is at 9 and the length is 20.
        if (mark != std::string::npos && name.size() == mark + 11 && entry->is_regular_file(error))
            stale.push_back(entry->path());
    }
    if (error) throw FileError("Cannot list " + root_.string() + ": " + error.message());
    // Deleting starts after the listing is complete, so the iteration does not run over a changing
    // folder.
    for (const fs::path& path : stale)
        if (::unlink(path.c_str()) != 0) throw FileError("Cannot remove " + path.string() + ": " + OsError(errno));
    return static_cast<int>(stale.size());
}

fs::path Files::DefaultDataFolder() {
    // The base directory rules ignore a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "pullpour";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as not set.
    if (home && *home) return fs::path(home) / ".local" / "share" / "pullpour";
    throw FileError("No data folder: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace engine
