/*
 * Runs a frame's drawing: Render advances the view shake, decides whether to draw, then saves a
 * pending screenshot and presents. DrawNow sorts a copy of the registered drawables, lets the
 * overlays build the opaque cover from the top down, then draws from the back, skipping world
 * drawables the cover hides. A standard exception from one drawable is logged and the rest still
 * draw. Drawables are held as plain pointers, so each must unregister before it is destroyed.
 */
#include "platform/render/RenderModule.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderable.h"
#include "platform/render/Screen.h"

namespace engine {

// Members are built in the order the class declares them: display_ comes first because the others
// take a reference to it, and it is destroyed after them.
RenderModule::RenderModule(std::unique_ptr<Display> display)
    : display_(std::move(display)), textures_(*display_), text_(*display_, fonts_), renderer_(*display_), layers_(*display_) {
    UpdateScreenFacts();
}

RenderModule::~RenderModule() = default;

RenderModule* RenderModule::Current() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<RenderModule>() : nullptr;
}

namespace {
constexpr float ShakeAmplitude = 0.05f;  // world units at the start of a shake
// A fixed jiggle, one entry per frame, so a shake draws the same frames every run.
constexpr std::array<Vec2, 4> ShakePattern{Vec2{1, 0.5f}, Vec2{-1, -0.3f}, Vec2{0.6f, -1}, Vec2{-0.4f, 1}};
}  // namespace

void RenderModule::UpdateScreenFacts() {
    Screen::width = display_->PixelWidth();
    Screen::height = display_->PixelHeight();
    if (SDL_Window* window = display_->NativeWindow()) {
        float dpi = 0;
        // When SDL cannot tell the dpi, the earlier value stays.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
            Screen::dpi = dpi;
    }
}

// A new shake replaces one still running; the two do not add up.
void RenderModule::ShakeView(float seconds) {
    shakeLength_ = shakeLeft_ = seconds;
    shakeFrame_ = 0;
}

Vec2 RenderModule::ShakeOffset() const {
    if (shakeLeft_ <= 0) return {};
    const Camera* camera = Camera::main();
    // Fades linearly to nothing: at 100 pixels per unit and half the time left, the pattern is
    // scaled by 0.05 * 100 * 0.5 = 2.5 pixels.
    const float pixels = ShakeAmplitude * (camera ? camera->PixelsPerUnit() : 1.0f) * shakeLeft_ / shakeLength_;
    return ShakePattern[shakeFrame_ % ShakePattern.size()] * pixels;
}

void RenderModule::RequestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }

void RenderModule::SetSortingLayers(std::vector<std::string> names) {
    sortingLayers_ = std::move(names);
    // SortingLayerIndex falls back on "Default", so the table must hold it; if absent, it goes in
    // as the rearmost layer.
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end())
        sortingLayers_.insert(sortingLayers_.begin(), "Default");
}

int RenderModule::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    if (it == sortingLayers_.end()) it = std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default");
    return static_cast<int>(it - sortingLayers_.begin());
}

void RenderModule::Register(Renderable& r) {
    // The number is given once and kept through Unregister, so a drawable that is disabled and
    // enabled again returns to its old place among equals.
    if (r.registration_ == 0) r.registration_ = nextRegistration_++;
    drawables_.push_back(&r);
}

void RenderModule::Unregister(Renderable& r) { std::erase(drawables_, &r); }

void RenderModule::Render() {
    if (shakeLeft_ > 0) {  // real time, counted from the first frame after the shake began
        if (shakeFrame_ > 0) shakeLeft_ -= Time::unscaledDeltaTime;
        ++shakeFrame_;
    }
    // The shake has already moved on above, so its timing is the same whether or not the frame is
    // drawn.
    if (!display_->IsWindowed() && !screenshot_) return;
    DrawNow();
    if (screenshot_) {
        try {
            display_->Screenshot(*screenshot_);
            Log::Info("screenshot written to " + screenshot_->string());
        } catch (const std::exception& e) {
            Log::Error(std::string("screenshot failed: ") + e.what());
        }
        // Cleared after a failure too, or the same write would be tried again every frame.
        screenshot_.reset();
    }
    if (display_->IsWindowed()) display_->Present();
}

void RenderModule::DrawNow() {
    UpdateScreenFacts();
    Camera* camera = Camera::main();
    renderer_.Clear(camera ? camera->backgroundColor : Color::Black());
    RenderContext context{renderer_, textures_, text_, layers_, camera, camera ? camera->WorldToScreenMatrix() : Affine2{},
                          camera ? camera->PixelsPerUnit() : 1.0f};
    const Vec2 shake = ShakeOffset();
    context.worldToScreen.tx += shake.x;
    context.worldToScreen.ty += shake.y;
    // Sorting and looping over a copy means a Register or Unregister during drawing cannot
    // invalidate the iterators.
    sorted_ = drawables_;
    // False sorts before true, which puts the world ahead of the overlays. The registration number
    // settles ties, so std::sort not being stable does no harm.
    auto key = [this](const Renderable* r) {
        return std::make_tuple(r->IsOverlay(), SortingLayerIndex(r->sortingLayerName), r->sortingOrder,
                               r->registration_);
    };
    std::sort(sorted_.begin(), sorted_.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    // Overlays come last, so everything else lies under all of them.
    cover_.Reset(Screen::width, Screen::height);
    // From the back of the list the topmost overlay comes first, and the walk ends at the first
    // world drawable.
    for (auto r = sorted_.rbegin(); r != sorted_.rend() && (*r)->IsOverlay(); ++r) {
        try {
            (*r)->PrepareUnder(context, cover_);
        } catch (const std::exception& e) {
            Log::Error("preparing " + (*r)->DebugName() + " failed: " + e.what());
        }
    }
    for (Renderable* r : sorted_) {
        if (!r->IsOverlay() && !camera) continue;
        try {
            // A drawable that gives no bounds is drawn regardless of the cover.
            if (!r->IsOverlay())
                if (const std::optional<Rect> bounds = r->PixelBounds(context); bounds && !cover_.Visible(*bounds)) continue;
            r->Draw(context);
        } catch (const std::exception& e) {
            Log::Error("drawing " + r->DebugName() + " failed: " + e.what());
        }
    }
}

}  // namespace engine
