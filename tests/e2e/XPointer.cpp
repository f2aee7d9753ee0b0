/*
 * Builds xdotool command chains that move the pointer and work its left button. A drag is Press,
 * then MoveTo, then Release, and the X server holds the button down between those separate runs.
 */
#include "XPointer.h"

#include <cmath>

namespace e2e {

namespace {

constexpr const char* kHoldSeconds = "0.08";   // a tap's down-to-up time
constexpr const char* kStepSeconds = "0.016";  // about one frame at 60 per second

// Mapped points are fractional, and the pointer moves by whole pixels: 68.75 becomes "69".
std::string Pixel(double value) { return std::to_string(static_cast<long>(std::lround(value))); }

}  // namespace

XPointer::XPointer(const Xdotool& xdotool, std::string windowId) : xdotool_(xdotool), windowId_(std::move(windowId)) {}

std::vector<std::string> XPointer::MoveArgs(Point at) const {
    return {"mousemove", "--window", windowId_, Pixel(at.x), Pixel(at.y)};
}

void XPointer::Click(Point at) const {
    std::vector<std::string> args = MoveArgs(at);
    // The whole tap is one xdotool run, so its own sleep sets the hold time and starting processes
    // adds nothing to it.
    args.insert(args.end(), {"mousedown", "1", "sleep", kHoldSeconds, "mouseup", "1"});
    xdotool_.Run(args);
}

void XPointer::Press(Point at) const {
    std::vector<std::string> args = MoveArgs(at);
    args.insert(args.end(), {"mousedown", "1"});
    xdotool_.Run(args);
}

void XPointer::MoveTo(Point from, Point to, int steps) const {
    std::vector<std::string> args;
    // Starts at 1 because the pointer is already at `from`; the last step has t = 1 and lands on
    // `to`. Four steps give 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        std::vector<std::string> move = MoveArgs({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        args.insert(args.end(), move.begin(), move.end());
        args.insert(args.end(), {"sleep", kStepSeconds});
    }
    xdotool_.Run(args);
}

void XPointer::Release() const { xdotool_.Run({"mouseup", "1"}); }

}  // namespace e2e
