/*
 * Each query first reads what the file gained since the last read and cuts it into whole lines,
 * then searches or prints those lines.
 */
#include "LogWatcher.h"

#include <fstream>

namespace e2e {

LogWatcher::LogWatcher(std::filesystem::path file) : file_(std::move(file)) {}

void LogWatcher::Read() {
    std::ifstream in(file_, std::ios::binary);
    // A log that does not exist yet counts as having no new lines, so a caller can start polling
    // early.
    if (!in) return;
    in.seekg(static_cast<std::streamoff>(offset_));
    std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    offset_ += chunk.size();
    partial_ += chunk;
    // Text after the last newline stays in partial_ until a later read completes the line.
    for (size_t end; (end = partial_.find('\n')) != std::string::npos;) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
}

bool LogWatcher::Seen(std::string_view text) {
    Read();
    for (size_t i = next_; i < lines_.size(); ++i)
        if (lines_[i].find(text) != std::string::npos) {
            // Lines before the match are passed over too: a match at index 5 makes the next search
            // start at 6.
            next_ = i + 1;
            return true;
        }
    return false;
}

void LogWatcher::SkipToEnd() {
    Read();
    next_ = lines_.size();
}

std::string LogWatcher::Tail(size_t count) {
    Read();
    std::string tail;
    for (size_t i = lines_.size() > count ? lines_.size() - count : 0; i < lines_.size(); ++i) tail += "  " + lines_[i] + "\n";
    return tail.empty() ? "  (the log is empty)\n" : tail;
}

}  // namespace e2e
