#pragma once
// Records drawing into a picture the size of the display instead of onto its target, and keeps
// what was drawn as a LayerPicture that later frames copy back at the cost of a blit. Drawn
// onto a clear picture, colours come out multiplied by their coverage; they are divided back,
// so the picture blends over the target as its drawings would have one by one.
#include <cstdint>
#include <vector>

#include "platform/render/LayerPicture.h"

struct SDL_Texture;

namespace engine {

class Display;

class LayerRecorder {
public:
    static constexpr int TileSize = 32;  // pixels; the grain at which empty and opaque parts are found

    explicit LayerRecorder(Display& display);
    ~LayerRecorder();
    LayerRecorder(const LayerRecorder&) = delete;
    LayerRecorder& operator=(const LayerRecorder&) = delete;

    void Begin();         // drawing goes into the cleared picture; throws RenderError
    LayerPicture End();   // drawing goes to the display's target again; throws RenderError

private:
    void PrepareScratch(int width, int height);
    LayerPicture Capture(int width, int height);

    Display& display;
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0;
    int scratchHeight = 0;
    SDL_Texture* previousTarget = nullptr;
    bool recording = false;
    std::vector<uint32_t> pixels;      // the picture read back, RGBA bytes
    std::vector<uint8_t> tileStates;   // per tile: empty, see-through or opaque
};

}  // namespace engine
