/*
 * Works out one scale and one offset per window size, then maps points with them.
 */
#include "LetterboxMapping.h"

#include <algorithm>

namespace e2e {

// The smaller ratio wins so both sides fit: 1080x1920 in 700x1000 gives min(0.648, 0.521) = 0.521,
// a picture 562.5 wide and bars of 68.75 left and right.
LetterboxMapping::LetterboxMapping(Size logical, Size window)
    : scale_(std::min(static_cast<double>(window.width) / logical.width, static_cast<double>(window.height) / logical.height)),
      offset_{(window.width - logical.width * scale_) / 2, (window.height - logical.height * scale_) / 2} {}

Point LetterboxMapping::ToWindow(Point logical) const {
    return {offset_.x + logical.x * scale_, offset_.y + logical.y * scale_};
}

}  // namespace e2e
