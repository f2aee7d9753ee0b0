/*
 * Writes log lines to stderr and an optional file, and lets a capture record them. Info, Warning
 * and Error all go through Write, which builds the line and then takes the one mutex guarding the
 * file, the stack of captures and the lines they hold. A LogCapture attaches itself when
 * constructed and detaches when destroyed, so its lifetime is the span it can record.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/core/RotatingFile.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::unique_ptr<RotatingFile> file;
    std::vector<LogCapture*> captures;  // innermost last
};

// Function-local so logging works from other statics' constructors and destructors.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    // Reached only by a value outside the enum, which is then shown as an error.
    return "[error] ";
}

// Must be called with the lock held.
void CloseFileLocked(LogState& state) { state.file.reset(); }

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // Kept per thread, so a line logged every frame (a joint's force, say) allocates nothing once
    // the longest line so far has been written.
    thread_local std::string line;
    // Built before the lock is taken, so threads do not hold each other up while formatting.
    line.assign(Prefix(level));
    line.append(text);
    line.push_back('\n');

    LogState& state = State();
    std::lock_guard lock(state.mutex);
    bool quiet = false;
    if (!state.captures.empty()) {
        LogCapture* capture = state.captures.back();
        capture->lines_.push_back({level, std::string(text)});
        quiet = capture->quiet_;
    }
    if (!quiet) std::fwrite(line.data(), 1, line.size(), stderr);
    if (state.file) {
        // Written per line so a crash keeps everything logged before it.
        if (std::string problem = state.file->Append(line); !problem.empty()) {
            // Goes straight to stderr because Log::Error would re-enter Write and lock a mutex
            // this thread already holds.
            std::string failure = Prefix(LogLevel::Error);
            failure.append("Cannot write the log file ").append(state.file->path().string());
            failure.append(" (").append(problem).append("); logging to stderr only\n");
            std::fwrite(failure.data(), 1, failure.size(), stderr);
            // With the file gone, the failure is reported once, and later lines skip this block
            // until SetFile succeeds again.
            CloseFileLocked(state);
        }
    }
}

void Log::SetFile(const std::filesystem::path& file) {
    // Constructed before the lock and the swap, so if this throws, the current file stays in use.
    auto opened = std::make_unique<RotatingFile>(file, MaxFileBytes);
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file = std::move(opened);
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFileLocked(state);
}

void Log::Attach(LogCapture* capture) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(capture);
}

void Log::Detach(LogCapture* capture) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Removed by address rather than popped, so captures may end in any order.
    std::erase(state.captures, capture);
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) { Log::Attach(this); }

LogCapture::~LogCapture() { Log::Detach(this); }

std::vector<LogLine> LogCapture::lines() const {
    // Other threads may be appending to lines_ in Write, so even reading needs the log's lock.
    std::lock_guard lock(State().mutex);
    return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(State().mutex);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}

void LogCapture::Clear() {
    std::lock_guard lock(State().mutex);
    lines_.clear();
}

}  // namespace engine
