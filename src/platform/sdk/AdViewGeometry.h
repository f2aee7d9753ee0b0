#pragma once
// Sizes of the drawn advert views in canvas units of the 1080-unit-wide canvas, which spans the
// 320 points a phone's advert sizes are given in: the game's layout reserves room with these.
#include "platform/core/Math.h"

namespace engine {

struct AdViewGeometry {
    static constexpr float kBannerHeight = 170;          // 50 points, across the whole width
    // An expanded collapsible banner, across the whole width: low enough to leave the home screen's
    // and the option picker's controls free.
    static constexpr float kExpandedBannerHeight = 600;
    static constexpr double kExpandedSeconds = 6;         // then it collapses by itself, as if tapped
    static constexpr Vec2 kMRecSize{810, 675};           // 300x250 points
};

}  // namespace engine
