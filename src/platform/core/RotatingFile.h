#pragma once
// A file that text is appended to, kept under a size cap: when the next text would pass the
// cap, the file becomes NAME.1 (replacing the one before) and a fresh file is started, so at
// most the current file and one previous file are kept. One user at a time (callers lock).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class RotatingFile {
public:
    RotatingFile(std::filesystem::path path, std::uintmax_t maxBytes);  // appends; RegularFileError with the path
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    std::string Append(std::string_view text);  // "" once written, else the cause (the text is not written)
    const std::filesystem::path& path() const { return path_; }

    static std::filesystem::path PreviousOf(const std::filesystem::path& path);  // NAME.1

private:
    std::string Rotate();  // "" once a fresh file is open, else the cause

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

}  // namespace engine
