/*
 * Text goes through one descriptor held for the object's life, and the size is counted here, so an
 * append needs no stat. When a text would not fit, the file is renamed, a fresh one is opened
 * under the old name and the descriptor is swapped.
 */
#include "platform/core/RotatingFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/RegularFile.h"

namespace engine {

namespace {

std::uintmax_t SizeOf(int fd) {
    struct stat facts {};
    return ::fstat(fd, &facts) == 0 ? static_cast<std::uintmax_t>(facts.st_size) : 0;
}

}  // namespace

// Members initialise in declaration order, so fd_ can use path_ and size_ can use fd_.
RotatingFile::RotatingFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), fd_(RegularFile::OpenForAppend(path_)), size_(SizeOf(fd_)) {}

RotatingFile::~RotatingFile() { ::close(fd_); }

std::filesystem::path RotatingFile::PreviousOf(const std::filesystem::path& path) { return path.string() + ".1"; }

std::string RotatingFile::Append(std::string_view text) {
    // An empty file never rotates, so a text above the cap is still accepted. With a cap of 100
    // and 90 bytes held, 10 more fit and 11 rotate.
    if (size_ > 0 && size_ + text.size() > maxBytes_)
        if (std::string problem = Rotate(); !problem.empty()) return problem;
    while (!text.empty()) {
        ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return std::strerror(errno);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
        size_ += static_cast<std::uintmax_t>(written);
    }
    return "";
}

std::string RotatingFile::Rotate() {
    std::filesystem::path previous = PreviousOf(path_);
    if (::rename(path_.c_str(), previous.c_str()) != 0)
        return "cannot move it to " + previous.string() + ": " + std::strerror(errno);
    int fresh = -1;
    try {
        fresh = RegularFile::OpenForAppend(path_);
    } catch (const RegularFileError& error) {
        return error.what();
    }
    ::close(fd_);
    fd_ = fresh;
    size_ = SizeOf(fd_);
    return "";
}

}  // namespace engine
