/*
 * Takes a screenshot into one file, overwritten each time, loads it back and compares the probed
 * pixels after mapping them into the window. Waiting repeats this until the picture holds still on
 * the expected colours, and the last mismatch is kept for the caller's failure message.
 */
#include "ScreenWatcher.h"

#include <cmath>

#include "ChildProcess.h"
#include "Command.h"
#include "Picture.h"
#include "Poll.h"

namespace e2e {

namespace {

constexpr int kTolerance = 12;  // scaling blends edges; a probe sits inside a flat area, so little is needed

std::string Text(Point p) { return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")"; }

}  // namespace

ScreenWatcher::ScreenWatcher(std::string display, std::string windowId, std::filesystem::path shotFile)
    : env_(EnvironmentWith({}, {"DISPLAY=" + display})), windowId_(std::move(windowId)), shotFile_(std::move(shotFile)) {}

bool ScreenWatcher::Shows(const std::vector<Probe>& probes, const LetterboxMapping& mapping) {
    RunChecked({"import", "-silent", "-window", windowId_, "png:" + shotFile_.string()}, env_);
    const Picture shot = Picture::Load(shotFile_);
    for (const Probe& probe : probes) {
        const Point at = mapping.ToWindow(probe.at);
        const Rgb seen = shot.At(at);
        // The first probe that differs ends the check, so the message names that one only.
        if (!seen.Near(probe.colour, kTolerance)) {
            mismatch_ = "window pixel " + Text(at) + " (logical " + Text(probe.at) + ") is " + seen.Text() + ", expected " +
                        probe.colour.Text();
            return false;
        }
    }
    mismatch_.clear();
    return true;
}

bool ScreenWatcher::WaitFor(const std::vector<Probe>& probes, const LetterboxMapping& mapping,
                            std::chrono::milliseconds timeout) {
    // A miss starts the count again: hit, miss, hit, hit counts 1, 0, 1, 2 and succeeds at the
    // fourth screenshot.
    int inARow = 0;
    return PollUntil(timeout, [&] {
        inARow = Shows(probes, mapping) ? inARow + 1 : 0;
        return inARow >= 2;
    });
}

}  // namespace e2e
