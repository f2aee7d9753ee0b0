/*
 * Turns shapes, strokes and textured quads into SDL triangles. Plain shapes go through
 * FillTriangles, strokes through the stroker and DrawTriangles, and textures through the quad form
 * of DrawTexture; these paths end in Submit, which filters the triangles and calls SDL. Two kinds
 * of drawing bypass it: turned quads on the software renderer go to turnedQuads, and recorded
 * layers are copied as rectangles. The vertex and index buffers are members reused from call to
 * call, so their contents serve only the current draw.
 */
#include "platform/render/Renderer2D.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Display.h"
#include "platform/render/LayerPicture.h"
#include "platform/render/RenderError.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

SDL_Vertex ToSdl(Vec2 position, SDL_Color color, Vec2 uv) {
    return {{position.x, position.y}, color, {uv.x, uv.y}};
}

// Sides for a circle whose straight edges stray at most a quarter pixel from the true outline.
int CircleSides(float radius) {
    constexpr float Tolerance = 0.25f;
    // Below an eighth of a pixel the acos argument would fall under -1 and give NaN, so tiny
    // circles leave here.
    if (radius <= Tolerance) return 8;
    // A chord spanning this angle strays radius * (1 - cos(step / 2)) from the arc, solved here
    // for the tolerance. Radius 100 gives a step of about 0.1415, and 2 * PI / 0.1415 is about
    // 44.4, so 45 sides.
    const float step = 2 * std::acos(1 - Tolerance / radius);
    return Mathf::Clamp(static_cast<int>(std::ceil(2 * Mathf::PI / step)), 8, 512);
}

// SDL draws such a quad as a rectangle copy already.
bool AxisAligned(const Quad& q) {
    // The first form is an upright or mirrored rectangle, the second one turned by a quarter. The
    // comparison is exact, so even a rounding error left by a rotation makes a quad count as
    // turned.
    return (q.topLeft.y == q.topRight.y && q.bottomLeft.y == q.bottomRight.y && q.topLeft.x == q.bottomLeft.x &&
            q.topRight.x == q.bottomRight.x) ||
           (q.topLeft.x == q.topRight.x && q.bottomLeft.x == q.bottomRight.x && q.topLeft.y == q.bottomLeft.y &&
            q.topRight.y == q.bottomRight.y);
}

// A zero cross product of the two edges at topLeft means no area, as when a sprite is scaled to
// zero width. One corner is enough for a parallelogram, which is what an affine transform makes of
// a rectangle.
bool Flat(const Quad& q) {
    const Vec2 across = q.topRight - q.topLeft, down = q.bottomLeft - q.topLeft;
    return across.x * down.y - across.y * down.x == 0;
}

}  // namespace

Renderer2D::Renderer2D(Display& display_) : display(display_) {
    // Filled only for the software renderer; DrawTexture takes its presence as the sign to use it.
    if (display.RendererName() == "software") turnedQuads.emplace(display.Native());
}

Renderer2D::~Renderer2D() = default;

void Renderer2D::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(display.Native(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(display.Native());
}

void Renderer2D::FillRect(Rect rect, Color color) {
    const std::array<Vec2, 4> corners{Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y},
                                      Vec2{rect.x + rect.width, rect.y + rect.height},
                                      Vec2{rect.x, rect.y + rect.height}};
    constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    FillTriangles(corners, indices, color);
}

void Renderer2D::FillPolygon(std::span<const Vec2> outline, Color color) {
    // The triangulator's indices point into the outline itself, so the outline doubles as the
    // vertex list.
    FillTriangles(outline, triangulator.Triangulate(outline), color);
}

void Renderer2D::FillCircle(Vec2 center, float radius, Color color) {
    if (radius <= 0) return;
    const int sides = CircleSides(radius);
    shape.clear();
    shapeIndices.clear();
    // The centre is vertex 0 and the rim starts at 1. With 8 sides the last triangle of the fan is
    // 0, 8, 1, where the modulo closes the circle.
    shape.push_back(center);
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        shape.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        shapeIndices.insert(shapeIndices.end(), {0, 1 + i, 1 + (i + 1) % sides});
    }
    FillTriangles(shape, shapeIndices, color);
}

void Renderer2D::FillTriangles(std::span<const Vec2> positions, std::span<const int> indices, Color color) {
    const SDL_Color c = ToSdl(color);
    sdlVertices.clear();
    for (Vec2 position : positions) sdlVertices.push_back(ToSdl(position, c, {}));
    Submit(nullptr, sdlVertices, indices);
}

void Renderer2D::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    strokePoints.clear();
    for (Vec2 point : points) strokePoints.push_back({point, width, color});
    stroker.Stroke(strokePoints, closed, strokeVertices, strokeIndices);
    DrawTriangles(nullptr, strokeVertices, strokeIndices);
}

void Renderer2D::StrokePolyline(std::span<const Vec2> points, float widthStart, float widthEnd, Color colorStart,
                                Color colorEnd) {
    // Width and colour follow the distance travelled, not the point count, so the full length is
    // needed before the first point is made.
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    strokePoints.clear();
    float travelled = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += Vec2::Distance(points[i - 1], points[i]);
        // Points 0, 30 and 100 pixels along give 0, 0.3 and 1; a width going from 2 to 12 is then
        // 5 at the middle one. With no length at all, the start values hold.
        const float t = total > 0 ? travelled / total : 0;
        strokePoints.push_back({points[i], widthStart + (widthEnd - widthStart) * t, Color::Lerp(colorStart, colorEnd, t)});
    }
    stroker.Stroke(strokePoints, false, strokeVertices, strokeIndices);
    DrawTriangles(nullptr, strokeVertices, strokeIndices);
}

void Renderer2D::DrawLine(Vec2 from, Vec2 to, float widthStart, float widthEnd, Color colorStart, Color colorEnd) {
    const std::array<PolylineStroker::Point, 2> ends{PolylineStroker::Point{from, widthStart, colorStart},
                                                     PolylineStroker::Point{to, widthEnd, colorEnd}};
    stroker.Stroke(ends, false, strokeVertices, strokeIndices);
    DrawTriangles(nullptr, strokeVertices, strokeIndices);
}

void Renderer2D::DrawTexture(const Texture& texture, const Quad& corners, Color tint, Flip flip) {
    // A flip swaps the texture coordinates and leaves the corners where they are.
    const float u0 = flip.x ? 1.0f : 0.0f, u1 = 1 - u0;
    const float v0 = flip.y ? 1.0f : 0.0f, v1 = 1 - v0;
    const SDL_Color c = ToSdl(tint);
    const std::array<SDL_Vertex, 4> vertices{ToSdl(corners.topLeft, c, {u0, v0}), ToSdl(corners.topRight, c, {u1, v0}),
                                             ToSdl(corners.bottomRight, c, {u1, v1}),
                                             ToSdl(corners.bottomLeft, c, {u0, v1})};
    if (turnedQuads && !AxisAligned(corners)) {
        // This path does not pass through Submit and its flat-triangle filter, so quads without
        // area are dropped here.
        if (!Flat(corners)) turnedQuads->Draw(texture, vertices, c);
        return;
    }
    constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    Submit(texture.Native(), vertices, indices);
}

void Renderer2D::DrawTexture(const Texture& texture, const Affine2& transform, Vec2 size, Color tint, Flip flip) {
    // The size spans the rectangle from the local origin, and transforming all four corners
    // carries any rotation, scale or skew into the quad.
    DrawTexture(texture,
                Quad{transform.TransformPoint({0, 0}), transform.TransformPoint({size.x, 0}),
                     transform.TransformPoint(size), transform.TransformPoint({0, size.y})},
                tint, flip);
}

void Renderer2D::DrawTexture(const Texture& texture, Rect destination, Color tint, Flip flip) {
    const float right = destination.x + destination.width, bottom = destination.y + destination.height;
    DrawTexture(texture,
                Quad{{destination.x, destination.y}, {right, destination.y}, {right, bottom}, {destination.x, bottom}},
                tint, flip);
}

void Renderer2D::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    sdlVertices.clear();
    for (const Vertex& v : vertices) sdlVertices.push_back(ToSdl(v.position, ToSdl(v.color), v.uv));
    // Without a texture the triangles show their vertex colours alone.
    Submit(texture ? texture->Native() : nullptr, sdlVertices, indices);
}

void Renderer2D::DrawLayer(const LayerPicture& picture) {
    if (!picture.texture) return;
    SDL_Texture* texture = picture.texture->Native();
    // Two passes set the blend mode twice per picture instead of once per span. Opaque spans
    // overwrite the target, the others blend over it, and the texture is left in blend mode.
    for (const bool opaque : {true, false}) {
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (const LayerSpan& span : picture.spans) {
            if (span.opaque != opaque) continue;
            // Spans are in target pixels, while the texture starts at the picture's own corner:
            // with picture.x 100, a span at 130 is read from column 30.
            const SDL_Rect source{span.x - picture.x, span.y - picture.y, span.width, span.height};
            const SDL_Rect destination{span.x, span.y, span.width, span.height};
            if (SDL_RenderCopy(display.Native(), texture, &source, &destination) != 0)
                throw RenderError::FromSdl("cannot copy a recorded picture");
        }
    }
}

void Renderer2D::Submit(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // SDL's software renderer takes two triangles sharing an edge for a quad and drops both
    // when one of them is flat, so flat triangles never reach it.
    sdlIndices.clear();
    // The indices must be valid for vertices, as they are used unchecked. One or two left over at
    // the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const SDL_FPoint a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                         c = vertices[indices[i + 2]].position;
        // Twice the triangle's area: (0,0), (5,5), (10,10) gives 5 * 10 - 5 * 10 = 0 and is left
        // out.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) == 0) continue;
        sdlIndices.insert(sdlIndices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    // Also reached by strokes of fewer than two distinct points and outlines without area, which
    // thus draw nothing.
    if (sdlIndices.empty()) return;
    if (SDL_RenderGeometry(display.Native(), texture, vertices.data(), static_cast<int>(vertices.size()),
                           sdlIndices.data(), static_cast<int>(sdlIndices.size())) != 0)
        throw RenderError::FromSdl("cannot draw triangles");
}

void Renderer2D::SetClip(Rect clip) {
    // The edges are rounded, not the size, so clips that share an edge meet without a gap. With x
    // 0.4 and width 10.2, left is 0 and the right edge 10.6 becomes 11, so the width is 11; a
    // negative size becomes 0.
    const int left = static_cast<int>(std::lround(clip.x));
    const int top = static_cast<int>(std::lround(clip.y));
    const SDL_Rect area{left, top, std::max(0, static_cast<int>(std::lround(clip.x + clip.width)) - left),
                        std::max(0, static_cast<int>(std::lround(clip.y + clip.height)) - top)};
    if (SDL_RenderSetClipRect(display.Native(), &area) != 0) throw RenderError::FromSdl("cannot set the clip");
}

// A null rectangle turns clipping off; until then a clip set by SetClip applies to later draws.
void Renderer2D::ClearClip() { SDL_RenderSetClipRect(display.Native(), nullptr); }

}  // namespace engine
