#pragma once
// Info, warning and error lines to stderr and, once a log file is set, to that file. Lines read
// `[info] text`, `[warning] text`, `[error] text`. Safe to call from any thread.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;  // exactly as passed, without the level prefix
    bool operator==(const LogLine&) const = default;
};

class LogCapture;

class Log {
public:
    static constexpr const char* FileName = "log.txt";  // the log's name in the data folder
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;  // then it becomes log.txt.1 and a fresh file starts

    static void Info(std::string_view text);     // `[info] text`
    static void Warning(std::string_view text);  // `[warning] text`
    static void Error(std::string_view text);    // `[error] text`

    static void SetFile(const std::filesystem::path& file);  // appends from now on; RegularFileError if it cannot be opened
    static void CloseFile();                                  // stderr only from now on

private:
    friend class LogCapture;
    static void Write(LogLevel level, std::string_view text);
    static void Attach(LogCapture* capture);
    static void Detach(LogCapture* capture);
};

// Records every line logged while it is alive, for tests. When captures nest, the innermost
// records; a quiet capture also keeps its lines off stderr (the log file still gets them).
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;                        // a copy of the lines so far, oldest first
    bool Contains(LogLevel level, std::string_view text) const;  // a line with exactly this level and text
    void Clear();                                              // forget the lines so far

private:
    friend class Log;
    bool quiet_;
    std::vector<LogLine> lines_;  // guarded by the log's lock
};

}  // namespace engine
