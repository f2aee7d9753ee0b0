#pragma once
// Draws shapes and textures in pixel coordinates (origin top-left, y down) onto a display's
// current target, alpha-blended, inside the clip rectangle when one is set. A draw SDL refuses
// throws RenderError.
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PolygonTriangulator.h"
#include "platform/render/PolylineStroker.h"
#include "platform/render/TurnedQuadDrawer.h"
#include "platform/render/Vertex.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Display;
class Texture;
struct LayerPicture;

/// The four corners a texture is drawn onto, named as the picture's own corners appear unflipped.
struct Quad {
    Vec2 topLeft, topRight, bottomRight, bottomLeft;
};

/// Mirrors a texture across its vertical (x) or horizontal (y) middle line.
struct Flip {
    bool x = false;
    bool y = false;
};

class Renderer2D {
public:
    explicit Renderer2D(Display& display);
    ~Renderer2D();

    void Clear(Color color);                                       // the whole target, ignoring the clip
    void FillRect(Rect rect, Color color);
    void FillPolygon(std::span<const Vec2> outline, Color color);  // simple outline, convex or concave
    void FillCircle(Vec2 center, float radius, Color color);       // enough sides to look round
    void FillTriangles(std::span<const Vec2> positions, std::span<const int> indices,
                       Color color);                               // e.g. a triangulation kept by a shape
    void StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed);
    void StrokePolyline(std::span<const Vec2> points, float widthStart, float widthEnd, Color colorStart,
                        Color colorEnd);                           // open; width and colour change by length
    void DrawLine(Vec2 from, Vec2 to, float widthStart, float widthEnd, Color colorStart, Color colorEnd);

    void DrawTexture(const Texture& texture, const Quad& corners, Color tint = Color::White(), Flip flip = {});
    void DrawTexture(const Texture& texture, const Affine2& transform, Vec2 size, Color tint = Color::White(),
                     Flip flip = {});                              // picture on (0,0)..size, rows along +y
    void DrawTexture(const Texture& texture, Rect destination, Color tint = Color::White(), Flip flip = {});
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);              // a batch; texture may be null
    void DrawLayer(const LayerPicture& picture);                   // where it was recorded, opaque strips unblended

    void SetClip(Rect clip);                                       // edges rounded to whole pixels
    void ClearClip();

private:
    void Submit(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    Display& display;
    std::optional<TurnedQuadDrawer> turnedQuads;  // the software renderer only
    PolygonTriangulator triangulator;
    PolylineStroker stroker;
    std::vector<Vec2> shape;
    std::vector<PolylineStroker::Point> strokePoints;
    std::vector<Vertex> strokeVertices;
    std::vector<int> strokeIndices;
    std::vector<int> shapeIndices;
    std::vector<SDL_Vertex> sdlVertices;
    std::vector<int> sdlIndices;
};

}  // namespace engine
