#pragma once
// Where a pixel of the logical picture shows in a window of any size: the picture scaled to fit,
// centred, the rest of the window left as bars. The test maps its targets with this rule on its
// own, so a press that works proves the game maps the pointer the same way.
#include "Geometry.h"

namespace e2e {

class LetterboxMapping {
public:
    LetterboxMapping(Size logical, Size window);

    Point ToWindow(Point logical) const;
    double scale() const { return scale_; }  // window pixels per logical pixel

private:
    double scale_;
    Point offset_;  // the picture's top-left corner in the window
};

}  // namespace e2e
