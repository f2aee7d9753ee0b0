/*
 * Turns a closed ring of spline points into a polygon and draws it filled with a colour or a
 * stretched picture, with an optional stroked edge on top. Edits that place points check the
 * spacing to their neighbours first, and every edit marks the shape dirty. Draw rebuilds the
 * outline, its triangles and its bounds only when that mark is set; they are in the object's own
 * space, so moving the object or changing colours reuses them. New code that changes points_ must
 * set dirty_ too, or the old outline keeps being drawn.
 */
#include "platform/render/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SplineError.h"
#include "platform/render/TextureCache.h"

namespace engine {

namespace {

constexpr float Flatness = 0.002f;  // world units a tessellated segment may stray from the curve
// The cap wins over Flatness for strongly bent segments, from a bend of about 10.9 world units
// upwards.
constexpr int MostSteps = 64;       // per segment

std::string Describe(Vec2 p) {
    char text[64];
    // snprintf cuts the text off at the buffer's size, so huge coordinates shorten the message
    // instead of overrunning it.
    std::snprintf(text, sizeof text, "(%.3f, %.3f)", p.x, p.y);
    return text;
}

// Throws when a point placed at `position` would sit too close to its neighbour. Skins move
// their points every frame, so the message is only made for a refusal.
template <class Owner, class What>
void RejectClose(const Owner& owner, const What& what, Vec2 position, int neighbour, Vec2 neighbourPosition) {
    // The comparison is strict: a point at exactly the minimum distance is accepted.
    if (Vec2::Distance(position, neighbourPosition) < SpriteShape::MinimumPointDistance)
        throw SplineError(owner() + ": spline point " + what() + " " + Describe(position) + " is closer than 0.01 to point " +
                          std::to_string(neighbour) + " at " + Describe(neighbourPosition));
}

Vec2 Bezier(Vec2 b0, Vec2 b1, Vec2 b2, Vec2 b3, float t) {
    const float u = 1 - t;
    return b0 * (u * u * u) + b1 * (3 * u * u * t) + b2 * (3 * u * t * t) + b3 * (t * t * t);
}

// Uniform steps whose chords stay within Flatness of the curve (the second-difference bound).
int Steps(Vec2 b0, Vec2 b1, Vec2 b2, Vec2 b3) {
    // The second differences of the control points limit how far a chord can stray. A bend of 0.5
    // gives sqrt(0.75 * 0.5 / 0.002) = 13.7, so 14 steps. Only evenly spaced control points give
    // 0: a straight side of length 1 with zero tangents has a bend of 1 and is cut into 20 steps.
    const float bend = std::max((b0 - b1 * 2 + b2).Length(), (b1 - b2 * 2 + b3).Length());
    if (bend <= 0) return 1;
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75f * bend / Flatness))), 1, MostSteps);
}

}  // namespace

const SplinePoint& SpriteShape::GetPoint(int index) const {
    CheckIndex(index, pointCount());
    return points_[index];
}

void SpriteShape::SetPosition(int index, Vec2 position) {
    CheckIndex(index, pointCount());
    const int n = pointCount();
    // A lone point would be its own neighbour here, and every small move would be refused. With
    // more points the modulo makes the first and last neighbours, since the outline is closed.
    // Both checks come before the write, so a refused move leaves the shape as it was.
    if (n > 1) {
        CheckDistance(position, (index + n - 1) % n, "moved");
        CheckDistance(position, (index + 1) % n, "moved");
    }
    points_[index].position = position;
    dirty_ = true;
}

void SpriteShape::SetPoints(std::vector<SplinePoint> points) {
    const int n = static_cast<int>(points.size());
    // Each point is compared with the next one, the last with the first, which covers every
    // adjacent pair once. points_ is replaced only after the whole list has passed.
    for (int i = 0; n > 1 && i < n; ++i) {
        const int next = (i + 1) % n;
        RejectClose([this] { return DebugName(); }, [i] { return std::to_string(i) + " at"; }, points[i].position, next,
                    points[next].position);
    }
    points_ = std::move(points);
    dirty_ = true;
}

void SpriteShape::SetLeftTangent(int index, Vec2 tangent) {
    CheckIndex(index, pointCount());
    // Tangents are not limited by the minimum distance, which applies to positions alone.
    points_[index].leftTangent = tangent;
    dirty_ = true;
}

void SpriteShape::SetRightTangent(int index, Vec2 tangent) {
    CheckIndex(index, pointCount());
    points_[index].rightTangent = tangent;
    dirty_ = true;
}

void SpriteShape::InsertPointAt(int index, Vec2 position) {
    // One more than the usual range, because an index equal to the count appends.
    CheckIndex(index, pointCount() + 1);
    const int n = pointCount();
    if (n > 0) {
        // The new point goes between the present points index - 1 and index, so those two are
        // checked before inserting. With 4 points, inserting at 0 or at 4 checks points 3 and 0 in
        // both cases.
        CheckDistance(position, (index + n - 1) % n, "inserted");
        CheckDistance(position, index % n, "inserted");
    }
    points_.insert(points_.begin() + index, SplinePoint{position, {}, {}});
    dirty_ = true;
}

void SpriteShape::Clear() {
    points_.clear();
    dirty_ = true;
}

void SpriteShape::CheckIndex(int index, int count) const {
    // With a count of 0 no index passes, so reading or moving a point of an empty shape throws.
    if (index < 0 || index >= count)
        throw std::out_of_range(DebugName() + ": spline point index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(count - 1));
}

void SpriteShape::CheckDistance(Vec2 position, int neighbour, const char* what) const {
    RejectClose([this] { return DebugName(); }, [what] { return std::string(what) + " to"; }, position, neighbour,
                points_[neighbour].position);
}

// Rebuilds everything derived from the points. A single point is joined to itself: with zero
// tangents it yields one outline point, which Draw then ignores, while tangents can make it a
// loop.
void SpriteShape::Tessellate() {
    dirty_ = false;
    outline_.clear();
    const int n = pointCount();
    for (int i = 0; i < n; ++i) {
        const SplinePoint& from = points_[i];
        const SplinePoint& to = points_[(i + 1) % n];
        // Tangents are stored relative to their point, so adding the position gives the Bezier
        // control points.
        const Vec2 b0 = from.position, b1 = from.position + from.rightTangent, b2 = to.position + to.leftTangent,
                   b3 = to.position;
        const int steps = Steps(b0, b1, b2, b3);
        // Stops before t = 1, because that end is the next segment's first point and would
        // otherwise appear twice in the outline.
        for (int s = 0; s < steps; ++s) outline_.push_back(Bezier(b0, b1, b2, b3, static_cast<float>(s) / steps));
    }
    // The triangles refer to points by their place in outline_. Draw therefore builds screen_ and
    // vertices_ with the same order and length.
    fillIndices_ = triangulator_.Triangulate(outline_);
    if (outline_.empty()) {
        bounds_ = {};
        return;
    }
    Vec2 lo = outline_.front(), hi = lo;
    for (Vec2 p : outline_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteShape::Draw(RenderContext& context) {
    if (dirty_) Tessellate();
    if (outline_.size() < 2) return;
    const Affine2 toScreen = context.worldToScreen * sceneObject().worldMatrix();
    screen_.clear();
    for (Vec2 p : outline_) screen_.push_back(toScreen.TransformPoint(p));

    if (!fillIndices_.empty() && fillColor.a > 0) {
        if (!fillSprite) {
            context.renderer.FillTriangles(screen_, fillIndices_, fillColor);
        } else if (bounds_.width > 0 && bounds_.height > 0) {
            vertices_.clear();
            for (size_t i = 0; i < outline_.size(); ++i) {
                // Stretches the picture over the bounds. The second coordinate runs down from the
                // top because world y points up: with bounds from y = 1 to y = 3, a point at 3
                // gets 0 and a point at 1 gets 1.
                const Vec2 uv{(outline_[i].x - bounds_.x) / bounds_.width,
                              (bounds_.y + bounds_.height - outline_[i].y) / bounds_.height};
                vertices_.push_back({screen_[i], fillColor, uv});
            }
            // The bounds' edges are measured in screen pixels, so the picture is requested at the
            // size it will cover.
            const int pixelWidth = static_cast<int>(std::ceil(toScreen.TransformVector({bounds_.width, 0}).Length()));
            const int pixelHeight = static_cast<int>(std::ceil(toScreen.TransformVector({0, bounds_.height}).Length()));
            context.renderer.DrawTriangles(&context.textures.Get(fillSprite->file, pixelWidth, pixelHeight), vertices_,
                                           fillIndices_);
        }
    }
    if (edgeWidth > 0 && edgeColor.a > 0) {
        // The root of the determinant is the average scale of the two axes: 50 pixels per unit
        // across and 200 along give 100, so an edge of 0.1 is stroked 10 pixels wide. The absolute
        // value is needed because a flipped axis makes the determinant negative.
        const float pixelsPerUnit = std::sqrt(std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
        context.renderer.StrokePolyline(screen_, edgeWidth * pixelsPerUnit, edgeColor, true);
    }
}

void SplinePoint::Reflect(TypeBuilder<SplinePoint>& t) {
    t.Field("position", &SplinePoint::position)
        .Field("leftTangent", &SplinePoint::leftTangent)
        .Field("rightTangent", &SplinePoint::rightTangent);
}

void SpriteShape::Reflect(TypeBuilder<SpriteShape>& t) {
    t.Field("fillColor", &SpriteShape::fillColor)
        .Property(
            "fillSprite", [](const SpriteShape& s) { return AssetFor(s.fillSprite, &Sprite::file); },
            [](SpriteShape& s, const Asset<Sprite>& a) { s.fillSprite = a.shared(); })
        .Field("edgeColor", &SpriteShape::edgeColor)
        .Field("edgeWidth", &SpriteShape::edgeWidth)
        .Property("points", &SpriteShape::points, [](SpriteShape& s, std::vector<SplinePoint> points) {
            try {
                // Loading goes through SetPoints, so points from content meet the same spacing
                // rule as points set in code and also mark the shape dirty.
                s.SetPoints(std::move(points));
            } catch (const SplineError& e) {
                throw ValueError(e.what());  // the content reader adds the file and object
            }
        });
}

}  // namespace engine
