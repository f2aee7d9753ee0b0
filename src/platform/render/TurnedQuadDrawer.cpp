/*
 * Draw clips the target, sets up the two triangles and makes sure one reusable scratch picture is
 * large enough for their joint area. It then works down that area in bands, locating the covered
 * columns, clearing them and copying the texels in. Once the picture is unlocked, the recorded
 * bands are blended to the target. Scratch and band list survive between calls, so a draw
 * overwrites what the last one left. The scratch belongs to the renderer, so the renderer must
 * outlive the drawer.
 */
#include "platform/render/TurnedQuadDrawer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/render/RenderError.h"
#include "platform/render/Texture.h"
#include "platform/render/TexturePixels.h"
#include "platform/render/TriangleTexels.h"

namespace engine {

namespace {

// Rows blended as one rectangle: taller bands mean fewer copies but more clear pixels blended
// beside the quad's slanted edges.
constexpr int BandRows = 16;

// SDL truncates a vertex to whole pixels, towards zero. One this far off lies beyond any target;
// it is clamped first, as casting a float outside int's range is undefined.
SDL_Point Corner(const SDL_Vertex& vertex) {
    // 1 << 20 is 1048576, which a float holds exactly and an int easily contains. An x of -3.7
    // passes the clamp and becomes -3, not -4.
    constexpr float FarOff = 1 << 20;
    return {static_cast<int>(std::clamp(vertex.position.x, -FarOff, FarOff)),
            static_cast<int>(std::clamp(vertex.position.y, -FarOff, FarOff))};
}

// Scales the 0..1 coordinate to a texel index and drops the fraction: 0.3 across a picture 64 wide
// is 19.2, so 19.
SDL_Point Texel(const SDL_Vertex& vertex, const TexturePixels& pixels) {
    return {static_cast<int>(vertex.tex_coord.x * static_cast<float>(pixels.Width())),
            static_cast<int>(vertex.tex_coord.y * static_cast<float>(pixels.Height()))};
}

// Empty spans are skipped because their ends mean nothing: joining a default {0, 0} with {40, 60}
// by min and max would give {0, 60}.
RowSpan Union(RowSpan a, RowSpan b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.from, b.from), std::max(a.to, b.to)};
}

}  // namespace

TurnedQuadDrawer::TurnedQuadDrawer(SDL_Renderer* renderer_) : renderer(renderer_) {}

TurnedQuadDrawer::~TurnedQuadDrawer() {
    if (scratch) SDL_DestroyTexture(scratch);
}

void TurnedQuadDrawer::PrepareScratch(int width, int height) {
    if (scratch && width <= scratchWidth && height <= scratchHeight) return;
    // Neither side ever shrinks, so alternating wide and tall quads settle on one picture that
    // holds both.
    width = std::max(width, scratchWidth);
    height = std::max(height, scratchHeight);
    if (scratch) SDL_DestroyTexture(scratch);
    scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!scratch)
        throw RenderError::FromSdl("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                   " picture for a turned texture");
    // Blending is what lets the cleared pixels beside the slanted edges leave the target as it
    // was.
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    scratchWidth = width;
    scratchHeight = height;
    bands.reserve(static_cast<size_t>(height / BandRows + 1));  // a quad that fits needs no more
}

void TurnedQuadDrawer::Draw(const Texture& texture, const std::array<SDL_Vertex, 4>& quad, SDL_Color tint) {
    const TexturePixels* pixels = texture.Pixels();
    if (!pixels) throw RenderError("cannot draw a turned texture: it keeps no pixels to copy from");
    SDL_Rect bounds{0, 0, 0, 0};  // the target inside its clip
    if (SDL_GetRendererOutputSize(renderer, &bounds.w, &bounds.h) != 0)
        throw RenderError::FromSdl("cannot read the target's size");
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return;
    }
    auto triangle = [&](int a, int b, int c) {
        return TriangleTexels({Corner(quad[a]), Corner(quad[b]), Corner(quad[c])},
                              {Texel(quad[a], *pixels), Texel(quad[b], *pixels), Texel(quad[c], *pixels)}, *pixels, bounds);
    };
    // Both triangles share the diagonal 0-2; the top-left rule gives a pixel centred on it to just
    // one of them.
    const std::array<TriangleTexels, 2> triangles{triangle(0, 1, 2), triangle(0, 2, 3)};
    SDL_Rect area;
    SDL_UnionRect(&triangles[0].Area(), &triangles[1].Area(), &area);
    if (SDL_RectEmpty(&area)) return;
    PrepareScratch(area.w, area.h);

    const SDL_Rect used{0, 0, area.w, area.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch, &used, &locked, &pitch) != 0)
        throw RenderError::FromSdl("cannot write the turned texture's picture");
    bands.clear();
    // Spans are kept for the whole band, since its extent must be known before the first row can
    // be cleared.
    std::array<std::array<RowSpan, 2>, BandRows> spans;
    for (int top = area.y; top < area.y + area.h; top += BandRows) {
        // The last band takes what is left: 40 rows make bands of 16, 16 and 8.
        const int rows = std::min(BandRows, area.y + area.h - top);
        RowSpan extent;
        for (int r = 0; r < rows; ++r)
            for (size_t t = 0; t < triangles.size(); ++t) extent = Union(extent, spans[r][t] = triangles[t].Span(top + r));
        if (extent.Empty()) continue;
        // Only the band's extent is blended, so only that is cleared, and covered pixels filled.
        for (int r = 0; r < rows; ++r) {
            // The pitch counts bytes, so the row is found before the cast to pixels. With area.y
            // 100, top 116 and r 3, it is row 19 of the scratch.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(locked) + (top - area.y + r) * pitch);
            std::fill(row + (extent.from - area.x), row + (extent.to - area.x), 0u);
            for (size_t t = 0; t < triangles.size(); ++t)
                if (!spans[r][t].Empty()) triangles[t].Copy(top + r, spans[r][t], row + (spans[r][t].from - area.x));
        }
        bands.push_back({extent.from, top, extent.to - extent.from, rows});
    }
    // SDL needs the texture unlocked before it is drawn, so blending waits for a second loop.
    SDL_UnlockTexture(scratch);

    SDL_SetTextureColorMod(scratch, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scratch, tint.a);
    for (const SDL_Rect& band : bands) {
        // Bands are in target pixels and the scratch starts at the area's corner: with the area at
        // (200, 100), a band at (210, 116) is read from (10, 16). Equal sizes mean no scaling.
        const SDL_Rect source{band.x - area.x, band.y - area.y, band.w, band.h};
        if (SDL_RenderCopy(renderer, scratch, &source, &band) != 0) throw RenderError::FromSdl("cannot draw a turned texture");
    }
}

}  // namespace engine
