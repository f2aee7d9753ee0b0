#include "platform/render/SdlWindowInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/render/RenderModule.h"

namespace engine {

SdlWindowInput::SdlWindowInput(Runtime& runtime, RenderModule& render) : runtime_(runtime), render_(render) {}

void SdlWindowInput::Poll(int64_t, std::vector<InputEvent>& out) {
    const Display& display = render_.display();
    auto scale = [&] {
        const float pointsWide = static_cast<float>(std::max(display.WindowWidth(), 1));
        const float pointsHigh = static_cast<float>(std::max(display.WindowHeight(), 1));
        return Vec2{display.PixelWidth() / pointsWide, display.PixelHeight() / pointsHigh};
    };
    auto drawable = [&] { return Vec2{static_cast<float>(display.PixelWidth()), static_cast<float>(display.PixelHeight())}; };
    Vec2 pixelsPerPoint = scale(), size = drawable();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            runtime_.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) runtime_.Quit();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                render_.UpdateScreenFacts();
                pixelsPerPoint = scale();
                size = drawable();
            }
        } else if (std::optional<InputEvent> pointer = Translate(event, pixelsPerPoint, size)) {
            out.push_back(*pointer);
        }
    }
}

std::optional<InputEvent> SdlWindowInput::Translate(const SDL_Event& event, Vec2 pixelsPerPoint, Vec2 drawableSize) {
    auto mouseAt = [&](int x, int y) { return Vec2{x * pixelsPerPoint.x, y * pixelsPerPoint.y}; };
    auto fingerAt = [&](const SDL_TouchFingerEvent& f) { return Vec2{f.x * drawableSize.x, f.y * drawableSize.y}; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Press : InputEvent::Kind::Release, 0,
                              mouseAt(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent{InputEvent::Kind::Move, 0, mouseAt(event.motion.x, event.motion.y)};
        case SDL_FINGERDOWN: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || FingerFor(event.tfinger.fingerId) >= 0) return std::nullopt;
            const int id = FreeFingerId();
            fingers_.emplace_back(event.tfinger.fingerId, id);
            return InputEvent{InputEvent::Kind::Press, id, fingerAt(event.tfinger)};
        }
        case SDL_FINGERMOTION: {
            const int id = FingerFor(event.tfinger.fingerId);
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || id < 0) return std::nullopt;
            return InputEvent{InputEvent::Kind::Move, id, fingerAt(event.tfinger)};
        }
        case SDL_FINGERUP: {
            const int id = FingerFor(event.tfinger.fingerId);
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || id < 0) return std::nullopt;
            std::erase_if(fingers_, [&](const auto& f) { return f.first == event.tfinger.fingerId; });
            return InputEvent{InputEvent::Kind::Release, id, fingerAt(event.tfinger)};
        }
        default:
            return std::nullopt;
    }
}

int SdlWindowInput::FingerFor(SDL_FingerID finger) const {
    for (const auto& [sdl, id] : fingers_)
        if (sdl == finger) return id;
    return -1;
}

int SdlWindowInput::FreeFingerId() const {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    return id;
}

}  // namespace engine
