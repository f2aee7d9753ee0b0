#pragma once
// RenderModule: draws the frame. Windowed it draws every frame and presents it; headless it
// draws only when a screenshot is due. Order: clear to the main camera's background, world
// drawables by (sorting layer, sorting order, first enabling), then overlays the same way.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/RuntimeModule.h"
#include "platform/render/Display.h"
#include "platform/render/FontCache.h"
#include "platform/render/LayerRecorder.h"
#include "platform/render/OpaqueCover.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

class Renderable;

class RenderModule final : public RuntimeModule {
public:
    explicit RenderModule(std::unique_ptr<Display> display);
    ~RenderModule() override;

    static RenderModule* Current();                      // the live runtime's render module, if any

    Display& display() { return *display_; }
    TextureCache& textures() { return textures_; }
    TextRenderer& text() { return text_; }
    FontCache& fonts() { return fonts_; }

    void RequestScreenshot(std::filesystem::path file);  // written at the end of this frame's drawing
    void SetSortingLayers(std::vector<std::string> names); // back to front; unknown names sort as "Default"
    int SortingLayerIndex(const std::string& name) const;
    void DrawNow();                                       // draws the current state (tests, screenshots)
    void UpdateScreenFacts();                             // Screen from the display: size, and dpi windowed
    void ShakeView(float seconds);                        // jiggles the world view for that long (real time)

    void Render() override;

    // Used by Renderable.
    void Register(Renderable& r);
    void Unregister(Renderable& r);

private:
    Vec2 ShakeOffset() const;  // pixels, this frame

    std::unique_ptr<Display> display_;
    FontCache fonts_;
    TextureCache textures_;
    TextRenderer text_;
    Renderer2D renderer_;
    LayerRecorder layers_;
    OpaqueCover cover_;  // what the overlays will paint opaque this frame
    std::vector<Renderable*> drawables_;
    std::vector<Renderable*> sorted_;
    std::vector<std::string> sortingLayers_{"Default"};
    uint64_t nextRegistration_ = 1;
    std::optional<std::filesystem::path> screenshot_;
    float shakeLength_ = 0;  // seconds of the current shake
    float shakeLeft_ = 0;    // seconds still to go
    int64_t shakeFrame_ = 0;
};

}  // namespace engine
