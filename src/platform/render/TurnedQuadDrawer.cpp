#include "platform/render/TurnedQuadDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/RenderError.h"

namespace engine {

TurnedQuadDrawer::TurnedQuadDrawer(SDL_Renderer* renderer_) : renderer(renderer_) {}

TurnedQuadDrawer::~TurnedQuadDrawer() {
    if (scratch) SDL_DestroyTexture(scratch);
}

void TurnedQuadDrawer::PrepareScratch(int width, int height) {
    if (scratch && width <= scratchWidth && height <= scratchHeight) return;
    width = std::max(width, scratchWidth);
    height = std::max(height, scratchHeight);
    if (scratch) SDL_DestroyTexture(scratch);
    scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scratch)
        throw RenderError::FromSdl("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                   " picture for a turned texture");
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    scratchWidth = width;
    scratchHeight = height;
}

void TurnedQuadDrawer::Draw(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad, SDL_Color tint) {
    float left = quad[0].position.x, right = left, top = quad[0].position.y, bottom = top;
    for (const SDL_Vertex& v : quad) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    }
    SDL_Rect bounds{0, 0, 0, 0};  // the target inside its clip
    if (SDL_GetRendererOutputSize(renderer, &bounds.w, &bounds.h) != 0)
        throw RenderError::FromSdl("cannot read the target's size");
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped && !SDL_IntersectRect(&bounds, &clip, &bounds)) return;
    SDL_Rect area{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
    area.w = static_cast<int>(std::ceil(right)) - area.x + 1;
    area.h = static_cast<int>(std::ceil(bottom)) - area.y + 1;
    if (!SDL_IntersectRect(&area, &bounds, &area)) return;
    // The quad moves by whole pixels and never across zero, so SDL rounds its corners onto the
    // pixel grid, and picks texels, exactly as it would on the target.
    const int shiftX = std::max(0, static_cast<int>(std::floor(left)));
    const int shiftY = std::max(0, static_cast<int>(std::floor(top)));
    const SDL_Rect used{area.x - shiftX, area.y - shiftY, area.w, area.h};
    PrepareScratch(used.x + used.w, used.y + used.h);

    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, scratch) != 0) throw RenderError::FromSdl("cannot draw into the turned texture's picture");
    // Only the part shown is cleared and drawn: the scratch keeps the largest size asked for.
    SDL_RenderSetClipRect(renderer, &used);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &used);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::array<SDL_Vertex, 4> shifted = quad;
    for (SDL_Vertex& v : shifted) {
        v.position.x -= static_cast<float>(shiftX);
        v.position.y -= static_cast<float>(shiftY);
        v.color = {255, 255, 255, 255};
    }
    constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const int copied = SDL_RenderGeometry(renderer, texture, shifted.data(), 4, indices.data(), 6);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, nullptr);
    const int restored = SDL_SetRenderTarget(renderer, target);
    if (clipped) SDL_RenderSetClipRect(renderer, &clip);
    if (copied != 0) throw RenderError::FromSdl("cannot copy a turned texture");
    if (restored != 0) throw RenderError::FromSdl("cannot draw onto the target again");

    SDL_SetTextureColorMod(scratch, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scratch, tint.a);
    if (SDL_RenderCopy(renderer, scratch, &used, &area) != 0) throw RenderError::FromSdl("cannot draw a turned texture");
}

}  // namespace engine
