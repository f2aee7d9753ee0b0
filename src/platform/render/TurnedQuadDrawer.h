#pragma once
// Draws a texture onto a turned quad on the software renderer. SDL's own triangles test and
// divide at every pixel of their bounds and blend texel by texel, many times slower than SDL
// blends a rectangle. So the quad's texels are copied here, from the pixels the texture keeps,
// into a clear scratch picture, row by row over only the columns the quad covers and picking the
// same texels SDL's triangles would; the picture is then blended onto the target as a stack of
// rectangles that follow the quad's outline, tinted as the quad would have been.
#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

class Texture;

class TurnedQuadDrawer {
public:
    explicit TurnedQuadDrawer(SDL_Renderer* renderer);
    ~TurnedQuadDrawer();
    TurnedQuadDrawer(const TurnedQuadDrawer&) = delete;
    TurnedQuadDrawer& operator=(const TurnedQuadDrawer&) = delete;

    // The quad's four vertices (two triangles 0-1-2, 0-2-3) in target pixels; throws RenderError.
    void Draw(const Texture& texture, const std::array<SDL_Vertex, 4>& quad, SDL_Color tint);

private:
    void PrepareScratch(int width, int height);

    SDL_Renderer* renderer;
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0;
    int scratchHeight = 0;
    std::vector<SDL_Rect> bands;  // the target rectangles blended, kept to spare allocations
};

}  // namespace engine
