/*
 * Sends drawing into a scratch texture the size of the display, reads its pixels back and cuts
 * them down to the tiles that were touched. Begin and End must alternate: Begin swaps the render
 * target, End puts the earlier one back and hands the pixels to Capture. The scratch texture and
 * the pixel and tile buffers are kept between recordings.
 */
#include "platform/render/LayerRecorder.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/render/Display.h"
#include "platform/render/RenderError.h"

namespace engine {

namespace {

// Stored as bytes so the values fit tileStates directly.
enum TileState : uint8_t { Empty, SeeThrough, Opaque };

// Drawn onto clear pixels, blending leaves colour × alpha; this undoes it, rounding to nearest.
uint32_t Unmultiply(uint32_t rgba) {
    uint8_t bytes[4];
    SDL_memcpy(bytes, &rgba, 4);
    // RGBA32 fixes the byte order in memory, so alpha is the fourth byte on any machine. It must
    // not be 0 here, since the next line divides by it.
    const unsigned alpha = bytes[3];
    // A stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap catches a colour rounded
    // above its alpha: 129 at alpha 128 would give 257.
    for (int i = 0; i < 3; ++i) bytes[i] = static_cast<uint8_t>(std::min(255u, (bytes[i] * 255u + alpha / 2) / alpha));
    SDL_memcpy(&rgba, bytes, 4);
    return rgba;
}

uint8_t Alpha(uint32_t rgba) {
    uint8_t bytes[4];
    SDL_memcpy(bytes, &rgba, 4);
    return bytes[3];
}

}  // namespace

LayerRecorder::LayerRecorder(Display& display_) : display(display_) {}

LayerRecorder::~LayerRecorder() {
    // Must run while the display's renderer exists, because destroying an SDL renderer frees its
    // textures as well.
    if (scratch) SDL_DestroyTexture(scratch);
}

void LayerRecorder::PrepareScratch(int width, int height) {
    if (scratch && width == scratchWidth && height == scratchHeight) return;
    if (scratch) SDL_DestroyTexture(scratch);
    // On failure scratch becomes null, so the next call tries again and doesn't destroy the old
    // texture twice.
    scratch = SDL_CreateTexture(display.Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scratch)
        throw RenderError::FromSdl("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                   " picture to record drawing into");
    scratchWidth = width;
    scratchHeight = height;
}

void LayerRecorder::Begin() {
    assert(!recording && "a recording is already open");
    PrepareScratch(display.PixelWidth(), display.PixelHeight());
    previousTarget = SDL_GetRenderTarget(display.Native());
    if (SDL_SetRenderTarget(display.Native(), scratch) != 0)
        throw RenderError::FromSdl("cannot draw into the recording picture");
    // Set only once the target has switched, so a Begin that throws leaves no recording open.
    recording = true;
    // Clears to alpha 0, which is how Capture tells untouched pixels from drawn ones.
    SDL_SetRenderDrawColor(display.Native(), 0, 0, 0, 0);
    SDL_RenderClear(display.Native());
}

LayerPicture LayerRecorder::End() {
    assert(recording && "no recording is open");
    // Cleared before the calls that may fail, so Begin can be used again after End throws.
    recording = false;
    pixels.resize(static_cast<size_t>(scratchWidth) * scratchHeight);
    // SDL reads from the current target, so this has to come before the target is restored.
    const int read = SDL_RenderReadPixels(display.Native(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                          scratchWidth * 4);
    // Restored before either error is thrown, so a failed read doesn't leave later drawing going
    // into the scratch texture.
    const int restored = SDL_SetRenderTarget(display.Native(), previousTarget);
    if (read != 0) throw RenderError::FromSdl("cannot read the recorded picture back");
    if (restored != 0) throw RenderError::FromSdl("cannot draw onto the display's target again");
    return Capture(scratchWidth, scratchHeight);
}

LayerPicture LayerRecorder::Capture(int width, int height) {
    // Rounds up so a partial tile at the edge counts: 1080 pixels make 34 columns, the last 24
    // pixels wide.
    const int columns = (width + TileSize - 1) / TileSize, rows = (height + TileSize - 1) / TileSize;
    tileStates.assign(static_cast<size_t>(columns) * rows, Empty);
    // Starts inside out, so the first drawn tile sets all four bounds and right stays -1 when
    // nothing was drawn.
    int left = columns, top = rows, right = -1, bottom = -1;  // tile bounds of what was drawn
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            bool any = false, opaque = true;
            for (int y = row * TileSize; y < std::min(height, (row + 1) * TileSize); ++y) {
                uint32_t* line = pixels.data() + static_cast<size_t>(y) * width;
                for (int x = column * TileSize; x < std::min(width, (column + 1) * TileSize); ++x) {
                    const uint8_t alpha = Alpha(line[x]);
                    any = any || alpha != 0;
                    opaque = opaque && alpha == 255;
                    // Alpha 0 would divide by zero and alpha 255 needs no change, so only the
                    // values between are divided back.
                    if (alpha != 0 && alpha != 255) line[x] = Unmultiply(line[x]);
                }
            }
            if (!any) continue;
            tileStates[static_cast<size_t>(row) * columns + column] = opaque ? Opaque : SeeThrough;
            left = std::min(left, column), right = std::max(right, column);
            top = std::min(top, row), bottom = std::max(bottom, row);
        }
    }
    LayerPicture picture;
    if (right < 0) return picture;
    picture.x = left * TileSize;
    picture.y = top * TileSize;
    const int pictureWidth = std::min(width, (right + 1) * TileSize) - picture.x;
    const int pictureHeight = std::min(height, (bottom + 1) * TileSize) - picture.y;
    // Points at the first pixel of the cropped area but keeps the full row length as pitch, so
    // each texture row skips the pixels outside the crop.
    picture.texture.emplace(display.Native(), pictureWidth, pictureHeight,
                            pixels.data() + static_cast<size_t>(picture.y) * width + picture.x, width * 4);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right;) {
            const uint8_t state = tileStates[static_cast<size_t>(row) * columns + column];
            // Joins neighbours of equal state within a row: opaque, opaque, empty, see-through
            // gives one opaque strip two tiles wide and one see-through strip of one tile.
            int end = column + 1;
            while (end <= right && tileStates[static_cast<size_t>(row) * columns + end] == state) ++end;
            if (state != Empty) {
                const int x = column * TileSize, y = row * TileSize;
                picture.spans.push_back({x, y, std::min(width, end * TileSize) - x, std::min(height, y + TileSize) - y,
                                         state == Opaque});
            }
            column = end;
        }
    }
    return picture;
}

}  // namespace engine
