#pragma once
// Draws a texture onto a turned quad on the software renderer in two cheap steps instead of one
// dear one: SDL's software triangles blend texel by texel many times slower than it blends a
// rectangle, but copy texels unblended quickly. So the quad is first copied unblended into a
// clear scratch picture the size of its bounds, picking the same texels, and that picture is
// then blended onto the target as a rectangle, tinted as the quad would have been.
#include <SDL.h>

#include <array>

#include "platform/core/Math.h"

namespace engine {

class TurnedQuadDrawer {
public:
    explicit TurnedQuadDrawer(SDL_Renderer* renderer);
    ~TurnedQuadDrawer();
    TurnedQuadDrawer(const TurnedQuadDrawer&) = delete;
    TurnedQuadDrawer& operator=(const TurnedQuadDrawer&) = delete;

    // The quad's four vertices (two triangles 0-1-2, 0-2-3) in target pixels; throws RenderError.
    void Draw(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad, SDL_Color tint);

private:
    void PrepareScratch(int width, int height);

    SDL_Renderer* renderer;
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0;
    int scratchHeight = 0;
};

}  // namespace engine
