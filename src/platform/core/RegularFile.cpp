/*
 * Both entry points share one helper that opens the path, examines the descriptor it got and
 * either returns it in blocking mode or throws. Reading then gathers the bytes into a string under
 * a cap and closes the descriptor before it returns or throws. Opening for append hands the live
 * descriptor to the caller, who has to close it.
 */
#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {


// Opens without blocking (a FIFO with no writer would wait for ever) and refuses anything but a
// regular file; the descriptor is blocking again on return.
int OpenRegular(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) throw RegularFileError(path, std::string("cannot open the file (") + std::strerror(errno) + ")");
    struct stat facts {};
    std::string problem;
    // Asking the descriptor, not the path, describes the very file that will be used, even if the
    // path is renamed meanwhile.
    if (::fstat(fd, &facts) != 0)
        problem = std::string("cannot examine the file (") + std::strerror(errno) + ")";
    else if (!S_ISREG(facts.st_mode))
        problem = S_ISDIR(facts.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    else if (::fcntl(fd, F_SETFL, flags & O_APPEND) != 0)
        problem = std::string("cannot open the file (") + std::strerror(errno) + ")";
    // The causes are already text by now, because close may overwrite errno.
    if (problem.empty()) return fd;
    ::close(fd);
    throw RegularFileError(path, problem);
}

}  // namespace

std::string RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    int fd = OpenRegular(path, O_RDONLY);
    struct stat facts {};
    ::fstat(fd, &facts);
    std::string content;
    std::string problem;
    if (static_cast<std::size_t>(facts.st_size) > maxBytes) {
        problem = "it holds " + std::to_string(facts.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                  " allowed";
    } else {
        content.reserve(static_cast<std::size_t>(facts.st_size));
        char buffer[64 * 1024];
        for (;;) {
            ssize_t count = ::read(fd, buffer, sizeof buffer);
            // Only end of file ends the loop; st_size was a snapshot and just sets the
            // reservation.
            if (count == 0) break;
            if (count < 0) {
                if (errno == EINTR) continue;
                problem = std::string("cannot read the file (") + std::strerror(errno) + ")";
                break;
            }
            // The file may grow while it is read.
            if (content.size() + static_cast<std::size_t>(count) > maxBytes) {
                // With a cap of 100 and 90 bytes held, a read of 20 lands here; exactly 100 in
                // total would pass.
                problem = "it grew past the " + std::to_string(maxBytes) + " bytes allowed";
                break;
            }
            content.append(buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(fd);
    if (!problem.empty()) throw RegularFileError(path, problem);
    return content;
}

int RegularFile::OpenForAppend(const std::filesystem::path& path) {
    return OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT);
}

}  // namespace engine
