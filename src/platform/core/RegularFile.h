#pragma once
// Files from outside (content, scenes, remote values, records, logs) are opened without
// blocking and checked with fstat before use, so a FIFO, a device or a folder is refused at
// once instead of hanging the game or filling its memory.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// A file refused or not read; what() is "PATH: cause".
class RegularFileError : public std::runtime_error {
public:
    RegularFileError(const std::filesystem::path& path, std::string cause)
        : std::runtime_error(path.string() + ": " + cause), cause_(std::move(cause)) {}
    const std::string& cause() const { return cause_; }  // without the path, for messages that name it elsewhere

private:
    std::string cause_;
};

class RegularFile {
public:
    static constexpr std::size_t DefaultMaxBytes = std::size_t{64} << 20;

    // The whole file; RegularFileError if it cannot be opened, is no regular file or is larger than maxBytes.
    static std::string Read(const std::filesystem::path& path, std::size_t maxBytes = DefaultMaxBytes);
    // A descriptor appending to the file (created if missing), blocking from then on; RegularFileError as Read.
    static int OpenForAppend(const std::filesystem::path& path);
};

}  // namespace engine
