#pragma once
// Screenshots of the game's window, taken with ImageMagick's import, and waits for the window to
// show something: probes of the logical picture, mapped into the window by the letterbox rule.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "LetterboxMapping.h"
#include "Targets.h"

namespace e2e {

class ScreenWatcher {
public:
    ScreenWatcher(std::string display, std::string windowId, std::filesystem::path shotFile);

    /// True once every probe shows its colour in two screenshots in a row (so the screen is not
    /// passing through it mid-animation); false after `timeout`, with Mismatch() saying why.
    bool WaitFor(const std::vector<Probe>& probes, const LetterboxMapping& mapping, std::chrono::milliseconds timeout);
    const std::string& Mismatch() const { return mismatch_; }
    const std::filesystem::path& latest() const { return shotFile_; }  // the last screenshot taken

private:
    bool Shows(const std::vector<Probe>& probes, const LetterboxMapping& mapping);

    std::vector<std::string> env_;
    std::string windowId_;
    std::filesystem::path shotFile_;
    std::string mismatch_;
};

}  // namespace e2e
