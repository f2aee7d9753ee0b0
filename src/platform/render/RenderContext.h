#pragma once
#include "platform/core/Math.h"

namespace engine {

class Camera;
class LayerRecorder;
class Renderer2D;
class TextureCache;
class TextRenderer;

/// What a drawable gets to draw itself with, for one frame.
struct RenderContext {
    Renderer2D& renderer;
    TextureCache& textures;
    TextRenderer& text;
    LayerRecorder& layers;       // records drawing to copy back on later frames
    const Camera* camera;        // null when the scene has none (world drawables are then skipped)
    Affine2 worldToScreen;       // pixels, top-left origin
    float pixelsPerUnit = 1;     // screen pixels per world unit
};

}  // namespace engine
