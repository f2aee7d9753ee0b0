// A textured triangle copied row by row must cover the pixels SDL's software renderer covers and
// pick the texels it picks, exactly: turned, flipped, thin, partly off the target and clipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/SdlHandles.h"
#include "platform/render/TexturePixels.h"
#include "platform/render/TriangleTexels.h"

namespace {

using engine::TexturePixels;
using engine::TriangleTexels;

constexpr int Side = 8;     // texels of the fixture picture
constexpr int Target = 24;  // pixels of the target

struct TriangleCase {
    const char* name;
    SDL_FPoint centre;
    SDL_FPoint half;  // half the quad's width and height before it is turned
    float degrees;
    bool flipped;     // the picture mirrored across its vertical middle
    SDL_Rect clip;    // empty: none
    float inset = 0;  // the share of the picture left out on each side
};

// Every texel its own opaque colour, so a wrong pick shows.
std::vector<uint32_t> Fixture() {
    std::vector<uint32_t> texels;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const Uint8 bytes[4]{static_cast<Uint8>(20 + 29 * x), static_cast<Uint8>(20 + 29 * y),
                                 static_cast<Uint8>(7 * x + 11 * y), 255};
            uint32_t texel;
            SDL_memcpy(&texel, bytes, 4);
            texels.push_back(texel);
        }
    return texels;
}

// The quad's corners, top-left, top-right, bottom-right, bottom-left, and their texture coordinates.
std::array<SDL_Vertex, 4> Quad(const TriangleCase& c) {
    const float turn = c.degrees * 3.14159265f / 180, cosine = std::cos(turn), sine = std::sin(turn);
    const std::array<SDL_FPoint, 4> offsets{SDL_FPoint{-c.half.x, -c.half.y}, {c.half.x, -c.half.y}, {c.half.x, c.half.y},
                                            {-c.half.x, c.half.y}};
    const float low = c.inset, high = 1 - c.inset;
    const float u0 = c.flipped ? high : low, u1 = c.flipped ? low : high;
    const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, low}, {u1, low}, {u1, high}, {u0, high}};
    std::array<SDL_Vertex, 4> quad{};
    for (int i = 0; i < 4; ++i)
        quad[i] = {{c.centre.x + offsets[i].x * cosine - offsets[i].y * sine, c.centre.y + offsets[i].x * sine + offsets[i].y * cosine},
                   {255, 255, 255, 255},
                   uv[i]};
    return quad;
}

TEST(TriangleTexelsTest, CoversAndPicksAsSdlsTriangles) {
    const TriangleCase cases[] = {
        {"turned 30 degrees", {12, 12}, {7, 7}, 30, false, {}},
        {"turned 90 degrees", {12, 12}, {6.5f, 6.5f}, 90, false, {}},
        {"turned -117 degrees, mirrored", {11.3f, 12.6f}, {8, 5}, -117, true, {}},
        {"long and thin", {12, 12}, {11, 1.5f}, 10, false, {}},
        {"partly off the target", {3, 21}, {9, 9}, 30, false, {}},
        {"clipped", {12, 12}, {9, 9}, 45, false, {5, 7, 11, 9}},
        {"the middle of the picture", {12, 12}, {8, 8}, 20, false, {}, 0.25f},
    };
    const std::vector<uint32_t> texels = Fixture();
    const TexturePixels pixels = TexturePixels::FromRgba(Side, Side, texels.data(), Side * 4);
    for (const TriangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, Target, Target, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_TRUE(sdl);
        SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Side, Side);
        SDL_UpdateTexture(texture, nullptr, texels.data(), Side * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_Rect bounds{0, 0, Target, Target};
        if (!SDL_RectEmpty(&c.clip)) {
            SDL_RenderSetClipRect(sdl, &c.clip);
            SDL_IntersectRect(&bounds, &c.clip, &bounds);
        }

        std::vector<uint32_t> ours(Target * Target, 0);
        const std::array<SDL_Vertex, 4> quad = Quad(c);
        for (const std::array<int, 3> corners : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
            std::array<SDL_Vertex, 3> vertices{};
            std::array<SDL_Point, 3> at{}, texel{};
            for (int i = 0; i < 3; ++i) {
                vertices[i] = quad[corners[i]];
                at[i] = {static_cast<int>(vertices[i].position.x), static_cast<int>(vertices[i].position.y)};
                texel[i] = {static_cast<int>(vertices[i].tex_coord.x * Side), static_cast<int>(vertices[i].tex_coord.y * Side)};
            }
            ASSERT_EQ(SDL_RenderGeometry(sdl, texture, vertices.data(), 3, nullptr, 0), 0) << SDL_GetError();
            const TriangleTexels triangle(at, texel, pixels, bounds);
            const SDL_Rect& area = triangle.Area();
            for (int y = area.y; y < area.y + area.h; ++y)
                if (const engine::RowSpan span = triangle.Span(y); !span.Empty())
                    triangle.Copy(y, span, ours.data() + y * Target + span.from);
        }
        SDL_RenderFlush(sdl);

        int drawn = 0, differing = 0;
        for (int y = 0; y < Target; ++y)
            for (int x = 0; x < Target; ++x) {
                const uint32_t expected = static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
                drawn += expected != 0;
                if (ours[y * Target + x] != expected && differing++ < 8)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << ours[y * Target + x] << " vs SDL's " << expected;
            }
        EXPECT_GT(drawn, 40);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(sdl);
    }
}

// SDL draws nothing this large, so the texels are checked against their definition: the mean of
// the corners' texels weighted by the edge values at the pixel's centre, rounded down.
TEST(TriangleTexelsTest, AHugeTriangleStillPicksTheTexelsOfItsWeightedMean) {
    const std::array<SDL_Point, 3> at{SDL_Point{-900000, -700000}, {1000000, -650000}, {-500000, 1100000}};
    const std::array<SDL_Point, 3> texel{SDL_Point{0, 0}, {Side, 1}, {2, Side}};
    const std::vector<uint32_t> texels = Fixture();
    const TexturePixels pixels = TexturePixels::FromRgba(Side, Side, texels.data(), Side * 4);
    const SDL_Rect bounds{0, 0, Target, Target};
    const TriangleTexels triangle(at, texel, pixels, bounds);
    // The largest coordinate on each axis is reached one short, as SDL does.
    const std::array<SDL_Point, 3> used{SDL_Point{0, 0}, {Side - 1, 1}, {2, Side - 1}};
    int checked = 0;
    for (int y = 0; y < Target; ++y) {
        const engine::RowSpan span = triangle.Span(y);
        std::vector<uint32_t> row(Target, 0);
        if (!span.Empty()) triangle.Copy(y, span, row.data() + span.from);
        for (int x = span.from; x < span.to; ++x) {
            __int128 weights = 0, sumX = 0, sumY = 0;
            for (int i = 0; i < 3; ++i) {
                const SDL_Point a = at[(i + 1) % 3], b = at[(i + 2) % 3];
                const __int128 edge = __int128{2} * (b.x - a.x) * (2 * y + 1 - 2 * a.y) - __int128{2} * (b.y - a.y) * (2 * x + 1 - 2 * a.x);
                weights += edge, sumX += edge * used[i].x, sumY += edge * used[i].y;
            }
            const int u = static_cast<int>(sumX / weights), v = static_cast<int>(sumY / weights);  // all of one sign
            EXPECT_EQ(row[x], texels[v * Side + u]) << x << "," << y;
            ++checked;
        }
    }
    EXPECT_EQ(checked, Target * Target) << "the triangle covers the whole target";
}

}  // namespace
