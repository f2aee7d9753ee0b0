#include "platform/render/RenderModule.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderable.h"
#include "platform/render/Screen.h"

namespace engine {

RenderModule::RenderModule(std::unique_ptr<Display> display)
    : display_(std::move(display)), textures_(*display_), text_(*display_, fonts_), renderer_(*display_) {
    UpdateScreenFacts();
}

RenderModule::~RenderModule() = default;

RenderModule* RenderModule::Current() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<RenderModule>() : nullptr;
}

void RenderModule::UpdateScreenFacts() {
    Screen::width = display_->PixelWidth();
    Screen::height = display_->PixelHeight();
}

void RenderModule::RequestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }

void RenderModule::SetSortingLayers(std::vector<std::string> names) {
    sortingLayers_ = std::move(names);
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end())
        sortingLayers_.insert(sortingLayers_.begin(), "Default");
}

int RenderModule::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    if (it == sortingLayers_.end()) it = std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default");
    return static_cast<int>(it - sortingLayers_.begin());
}

void RenderModule::Register(Renderable& r) {
    if (r.registration_ == 0) r.registration_ = nextRegistration_++;
    drawables_.push_back(&r);
}

void RenderModule::Unregister(Renderable& r) { std::erase(drawables_, &r); }

void RenderModule::Render() {
    if (!display_->IsWindowed() && !screenshot_) return;
    DrawNow();
    if (screenshot_) {
        try {
            display_->Screenshot(*screenshot_);
            Log::Info("screenshot written to " + screenshot_->string());
        } catch (const std::exception& e) {
            Log::Error(std::string("screenshot failed: ") + e.what());
        }
        screenshot_.reset();
    }
    if (display_->IsWindowed()) display_->Present();
}

void RenderModule::DrawNow() {
    UpdateScreenFacts();
    Camera* camera = Camera::main();
    renderer_.Clear(camera ? camera->backgroundColor : Color::Black());
    RenderContext context{renderer_, textures_, text_, camera, camera ? camera->WorldToScreenMatrix() : Affine2{},
                          camera ? camera->PixelsPerUnit() : 1.0f};
    sorted_ = drawables_;
    auto key = [this](const Renderable* r) {
        return std::make_tuple(r->IsOverlay(), SortingLayerIndex(r->sortingLayerName), r->sortingOrder,
                               r->registration_);
    };
    std::sort(sorted_.begin(), sorted_.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    for (Renderable* r : sorted_) {
        if (!r->IsOverlay() && !camera) continue;
        try {
            r->Draw(context);
        } catch (const std::exception& e) {
            Log::Error("drawing " + r->DebugName() + " failed: " + e.what());
        }
    }
}

}  // namespace engine
