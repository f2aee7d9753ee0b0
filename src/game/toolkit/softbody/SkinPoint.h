#pragma once
// Places one point of a skin's spline with its two tangents. A position the spline refuses (too
// close to a neighbour) is logged and tried once more `retryOffset` further out along
// -towardInside; when that is refused too the point keeps its last place.
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class SpriteShape;
}

namespace SkinPoint {

/// Returns false when both positions were refused (the tangents are then left alone too).
bool Place(engine::SpriteShape& spline, int index, engine::Vec2 vertex, engine::Vec2 towardInside, float offset,
           float retryOffset, engine::Vec2 rightTangent, engine::Vec2 leftTangent);

/// Gives a spline that has not one point per ring entry one at each position (the ring's bodies,
/// in the spline's space); a ring that cannot be fitted is reported with `owner` and left as it is.
void Fit(engine::SpriteShape& spline, std::span<const engine::Vec2> positions, bool complete, const std::string& owner);

/// Fit for a ring of body references (capsules or circles): their objects' local positions, and
/// complete when none of them is missing.
template <class Ring>
void FitToRing(engine::SpriteShape& spline, const Ring& ring, const std::string& owner) {
    std::vector<engine::Vec2> positions;
    bool complete = true;
    for (const auto& point : ring) {
        complete = complete && point;
        positions.push_back(point ? point->sceneObject().localPosition().xy() : engine::Vec2{});
    }
    Fit(spline, positions, complete, owner);
}

/// The unit vector of v, or zero when v is 1e-5 long or shorter.
engine::Vec2 UnitOrZero(engine::Vec2 v);

}  // namespace SkinPoint
