#pragma once
// The X server's real pointer, driven through xdotool in a window's coordinates: what a person's
// mouse does, down to the button events SDL reads.
#include <string>
#include <vector>

#include "Geometry.h"
#include "Xdotool.h"

namespace e2e {

class XPointer {
public:
    XPointer(const Xdotool& xdotool, std::string windowId);

    void Click(Point at) const;                       // move there, press, hold briefly as a finger does, release
    void Press(Point at) const;                       // move there and hold the left button down
    void MoveTo(Point from, Point to, int steps) const;  // while held, in small steps about a frame apart
    void Release() const;

private:
    std::vector<std::string> MoveArgs(Point at) const;

    const Xdotool& xdotool_;
    std::string windowId_;
};

}  // namespace e2e
