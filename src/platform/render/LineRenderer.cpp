/*
 * Stores a list of points and, when drawn, converts them to screen pixels and strokes them as one
 * polyline. Access by index is range-checked, while SetPositions replaces the list and its length
 * together.
 */
#include "platform/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer2D.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast, which would turn a negative count into an enormous size.
    if (count < 0) throw std::out_of_range(DebugName() + ": position count " + std::to_string(count) + " is below 0");
    // Shrinking drops points from the end and keeps the rest.
    positions_.resize(static_cast<size_t>(count));
}

Vec3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return positions_[index];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    CheckIndex(index);
    positions_[index] = position;
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) { positions_ = positions; }

// With no points every index is refused, and the message reads 0..-1.
void LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range(DebugName() + ": position index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(positionCount() - 1));
}

void LineRenderer::Draw(RenderContext& context) {
    // A single point has no segment to stroke.
    if (positions_.size() < 2) return;
    // The object's matrix applies first, then the world-to-screen one; swapping the factors would
    // misplace the line. The z of each point is dropped below.
    const Affine2 toScreen = useWorldSpace ? context.worldToScreen : context.worldToScreen * sceneObject().worldMatrix();
    // Clearing keeps the capacity, so redrawing the same number of points needs no new memory.
    screen_.clear();
    for (const Vec3& p : positions_) screen_.push_back(toScreen.TransformPoint(p.xy()));
    // At 100 pixels per unit, a width of 0.1 becomes 10 pixels.
    context.renderer.StrokePolyline(screen_, startWidth * context.pixelsPerUnit, endWidth * context.pixelsPerUnit,
                                    startColor, endColor);
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions);
}

}  // namespace engine
