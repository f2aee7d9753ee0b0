// One picture drawn turned onto a 1080x1920 target in the software renderer, as the result
// screen's rays are (520 pixels square, a little more turned every frame), without the screen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "platform/render/Display.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureCache.h"

namespace {

using namespace engine;

void BM_TurnedTexture(benchmark::State& state) {
    const auto display = Display::CreateOffscreen(1080, 1920);
    Renderer2D renderer(*display);
    TextureCache textures(*display);
    const Texture& rays = textures.Get(std::filesystem::path(PP_CONTENT_DIR) / "art/ui/rays.svg", 520, 520);
    renderer.Clear({0.3f, 0.5f, 0.8f, 1});
    float degrees = 0;
    for (auto _ : state) {
        degrees += 0.5f;
        renderer.DrawTexture(rays, Affine2::FromTRS({540, 700}, degrees, {1, 1}) * Affine2::FromTRS({-260, -260}, 0, {1, 1}),
                             {520, 520});
        SDL_RenderFlush(display->Native());
    }
}

BENCHMARK(BM_TurnedTexture)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
