/*
 * Turns the system's queue of folder events into a list of changed file paths. Watch ties a
 * descriptor to a folder, and Poll uses that descriptor to put the folder back in front of the
 * bare file name in each event.
 */
#include "platform/watch/FileWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

namespace {
// A finished write, a save by rename, or a removal; not the partial writes before a close.
constexpr uint32_t kChanges = IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE;
}  // namespace

#ifdef __EMSCRIPTEN__
// A web page's files are packed into it: nothing can change them, and no system gives notice.
FileWatcher::FileWatcher() { throw WatchError("cannot watch files: the web build's files never change"); }
#else
// Non-blocking lets Poll's read return at once when the queue is empty; close-on-exec keeps the
// descriptor out of programs started from this one.
FileWatcher::FileWatcher() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) throw WatchError(std::string("cannot watch files: ") + std::strerror(errno));
}
#endif

// Closing the queue also ends its watches, so they are not removed one by one.
FileWatcher::~FileWatcher() { close(fd_); }

void FileWatcher::Watch(const std::filesystem::path& folder) {
    // Made absolute and normal so that different spellings compare equal: "levels/./a" and
    // "levels/a" are one folder.
    const std::filesystem::path normal = std::filesystem::absolute(folder).lexically_normal();
    if (Watching(normal)) return;
#ifdef __EMSCRIPTEN__
    throw WatchError("cannot watch the folder " + normal.string() + ": the web build's files never change");
#else
    // IN_ONLYDIR makes the call fail for a path that is not a folder.
    const int wd = inotify_add_watch(fd_, normal.c_str(), kChanges | IN_ONLYDIR);
    if (wd < 0) throw WatchError("cannot watch the folder " + normal.string() + ": " + std::strerror(errno));
    folders_[wd] = normal;
#endif
}

bool FileWatcher::Watching(const std::filesystem::path& folder) const {
    const std::filesystem::path normal = std::filesystem::absolute(folder).lexically_normal();
    return std::any_of(folders_.begin(), folders_.end(), [&](const auto& entry) { return entry.second == normal; });
}

std::vector<std::filesystem::path> FileWatcher::Poll() {
    std::vector<std::filesystem::path> changed;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t length = read(fd_, buffer, sizeof buffer);
        if (length <= 0) break;  // EAGAIN: nothing more is queued
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Records vary in length: a 16-byte header with a 16-byte padded name takes 32. The
            // step comes before the skip below, which would otherwise repeat the same record
            // forever.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            auto folder = folders_.find(event->wd);
            if (folder == folders_.end() || event->len == 0 || (event->mask & IN_ISDIR)) continue;
            std::filesystem::path file = folder->second / event->name;
            // One file can raise several events between polls; the search keeps its first place.
            if (std::find(changed.begin(), changed.end(), file) == changed.end()) changed.push_back(std::move(file));
        }
    }
    return changed;
}

}  // namespace engine
