// The pixels a texture keeps are its picture's, as RGBA bytes, whatever layout the picture came in.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "platform/render/SdlHandles.h"
#include "platform/render/TexturePixels.h"

namespace {

using engine::TexturePixels;

// Packs the bytes through memory rather than by shifts, so r comes first in memory on
// little-endian and big-endian machines alike.
uint32_t Rgba(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    const Uint8 bytes[4]{r, g, b, a};
    uint32_t pixel;
    SDL_memcpy(&pixel, bytes, 4);
    return pixel;
}

TEST(TexturePixelsTest, KeepsAPictureOfAnyLayoutAsRgbaBytes) {
    // A 32-bit layout with its channels in another order, a 24-bit one without alpha, and a
    // palette one. Three pixels take 9 and 3 bytes in the last two, so their rows also carry
    // padding.
    const SDL_PixelFormatEnum formats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_INDEX8};
    for (const SDL_PixelFormatEnum format : formats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        const engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 0, format));
        ASSERT_TRUE(surface);
        // Only the palette layout enters here. The colours must be set before SDL_MapRGB, which
        // picks the closest palette entry.
        if (surface->format->palette) {
            const SDL_Color colours[2]{{10, 20, 30, 255}, {200, 100, 50, 255}};
            SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
        }
        const Uint32 first = SDL_MapRGB(surface->format, 10, 20, 30), second = SDL_MapRGB(surface->format, 200, 100, 50);
        SDL_FillRect(surface.get(), nullptr, first);
        const SDL_Rect corner{2, 1, 1, 1};
        SDL_FillRect(surface.get(), &corner, second);

        const TexturePixels kept = TexturePixels::FromSurface(surface.get());
        ASSERT_EQ(kept.Width(), 3);
        ASSERT_EQ(kept.Height(), 2);
        EXPECT_EQ(kept.Row(0)[0], Rgba(10, 20, 30, 255));
        EXPECT_EQ(kept.Row(1)[1], Rgba(10, 20, 30, 255));
        EXPECT_EQ(kept.Row(1)[2], Rgba(200, 100, 50, 255));
    }
}

TEST(TexturePixelsTest, KeepsRgbaBytesRowByRowPastTheirPadding) {
    // Each row is two pixels and one filler word, 12 bytes in all. Reading on without regard to
    // that pitch would put the filler at the start of row 1.
    const uint32_t padded[]{Rgba(1, 2, 3, 4), Rgba(5, 6, 7, 8), 0xDEADBEEF, Rgba(9, 10, 11, 12), Rgba(13, 14, 15, 16), 0xDEADBEEF};
    const TexturePixels kept = TexturePixels::FromRgba(2, 2, padded, 12);
    EXPECT_EQ(kept.Row(0)[1], Rgba(5, 6, 7, 8));
    EXPECT_EQ(kept.Row(1)[0], Rgba(9, 10, 11, 12));
    EXPECT_EQ(kept.Row(1)[1], Rgba(13, 14, 15, 16));
}

}  // namespace
