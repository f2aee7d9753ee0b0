#pragma once
// Reads the game's log file as it grows. Waits look for a line after the last one matched, so
// a line that also came earlier in the run is not taken for the one expected now.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

class LogWatcher {
public:
    explicit LogWatcher(std::filesystem::path file);

    /// True once a line containing `text` came after the last match (or SkipToEnd); the
    /// following waits start after it.
    bool Seen(std::string_view text);
    void SkipToEnd();                      // later waits see only lines written from now on
    std::string Tail(size_t count);        // the last `count` lines, for failure messages

private:
    void Read();

    std::filesystem::path file_;
    std::vector<std::string> lines_;
    std::string partial_;        // a line not yet ended by its newline
    std::uintmax_t offset_ = 0;  // bytes of the file read so far
    size_t next_ = 0;            // the first line a wait looks at
};

}  // namespace e2e
