/*
 * Helpers for laying a skin's spline around a ring. Fit matches the number of spline points to the
 * ring, and Place then moves one point at a time. Both catch the spline's refusals here, so
 * callers see a false result or a log entry rather than an exception.
 */
#include "game/toolkit/softbody/SkinPoint.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/SplineError.h"
#include "platform/render/SpriteShape.h"

using namespace engine;

namespace SkinPoint {

bool Place(SpriteShape& spline, int index, Vec2 vertex, Vec2 towardInside, float offset, float retryOffset,
           Vec2 rightTangent, Vec2 leftTangent) {
    try {
        spline.SetPosition(index, vertex - towardInside * offset);
    } catch (const SplineError&) {
        Log::Info("spline points are too close to each other.. recalculate");
        try {
            // With vertex (0,0), inside (0,1), offset 0.2 and retryOffset 0.5, the first try is at
            // y -0.2 and this one at -0.7.
            spline.SetPosition(index, vertex - towardInside * (offset + retryOffset));
        } catch (const SplineError&) {
            return false;
        }
    }
    spline.SetRightTangent(index, rightTangent);
    spline.SetLeftTangent(index, leftTangent);
    return true;
}

void Fit(SpriteShape& spline, std::span<const Vec2> positions, bool complete, const std::string& owner) {
    // A spline with the right count keeps its points and tangents, even when the ring is
    // incomplete.
    if (spline.pointCount() == static_cast<int>(positions.size())) return;
    if (!complete) {
        Log::Error(owner + ": the ring has an empty entry, so its skin " + spline.DebugName() + " cannot be given its " +
                   std::to_string(positions.size()) + " points");
        return;
    }
    std::vector<SplinePoint> fitted;
    // Tangents start at zero; Place sets them later.
    for (Vec2 p : positions) fitted.push_back({p, {}, {}});
    try {
        spline.SetPoints(std::move(fitted));
    } catch (const SplineError& e) {
        Log::Error(owner + ": " + e.what());
    }
}

Vec2 UnitOrZero(Vec2 v) {
    const float length = v.Length();
    // The threshold avoids dividing by a length at or near zero, as when two neighbours coincide.
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

}  // namespace SkinPoint
