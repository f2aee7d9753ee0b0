/*
 * Empties SDL's queue on each poll, acting on quit and window events at once and turning pointer
 * events into presses, moves and releases appended to the caller's list. Translate filters by
 * device and passes on to a mouse path or a finger path, which follow the same pattern: a press
 * must land on the picture, and from then on positions are clamped to it until the release. The
 * held flag and the finger list carry that state from one poll to the next, so events must be
 * translated in the order SDL delivered them.
 */
#include "platform/render/SdlWindowInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/render/RenderModule.h"

namespace engine {

SdlWindowInput::SdlWindowInput(Runtime& runtime, RenderModule& render) : runtime_(runtime), render_(render) {}

void SdlWindowInput::Poll(int64_t, std::vector<InputEvent>& out) {
    Letterbox mapping = render_.display().PointerMapping();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            runtime_.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) runtime_.Quit();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                render_.UpdateScreenFacts();
                // Read again because pointer events queued behind the resize must be mapped with
                // the new letterbox, not the copy taken before the loop.
                mapping = render_.display().PointerMapping();
            }
        } else if (std::optional<InputEvent> pointer = Translate(event, mapping)) {
            out.push_back(*pointer);
        }
    }
}

std::optional<InputEvent> SdlWindowInput::Translate(const SDL_Event& event, const Letterbox& mapping) {
    auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons stop here, so mouseHeld_ follows the left button alone.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return TranslateMouse(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Press : InputEvent::Kind::Release,
                                  point(event.button.x, event.button.y), mapping);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return TranslateMouse(InputEvent::Kind::Move, point(event.motion.x, event.motion.y), mapping);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            return TranslateFinger(event.tfinger, mapping);
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> SdlWindowInput::TranslateMouse(InputEvent::Kind kind, Vec2 point, const Letterbox& mapping) {
    if (mouseHeld_) {
        // A release over a bar still gets through, clamped to the picture, so the press the game
        // saw is always paired.
        if (kind == InputEvent::Kind::Release) mouseHeld_ = false;
        if (kind == InputEvent::Kind::Press) return std::nullopt;  // a second press of a held button
        return InputEvent{kind, 0, mapping.ClampedPixelAtPoint(point)};
    }
    if (kind == InputEvent::Kind::Release) return std::nullopt;  // its press was in a bar
    // With no button held, movement over the picture is still reported as a Move, and movement
    // over a bar is dropped.
    const std::optional<Vec2> pixel = mapping.PixelAtPoint(point);
    if (!pixel) return std::nullopt;
    if (kind == InputEvent::Kind::Press) mouseHeld_ = true;
    return InputEvent{kind, 0, *pixel};
}

std::optional<InputEvent> SdlWindowInput::TranslateFinger(const SDL_TouchFingerEvent& finger, const Letterbox& mapping) {
    const Vec2 normalised{finger.x, finger.y};
    const int id = FingerFor(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        const std::optional<Vec2> pixel = mapping.PixelAtNormalised(normalised);
        // A finger already listed is not pressed twice. One that lands in a bar is never listed,
        // so its later moves and its lift find no id and are dropped too.
        if (id >= 0 || !pixel) return std::nullopt;
        const int newId = FreeFingerId();
        fingers_.emplace_back(finger.fingerId, newId);
        return InputEvent{InputEvent::Kind::Press, newId, *pixel};
    }
    if (id < 0) return std::nullopt;  // never went down on the picture
    // The id was looked up before this erase, so the release still carries it while the number
    // becomes free for the next finger.
    if (finger.type == SDL_FINGERUP)
        std::erase_if(fingers_, [&](const auto& f) { return f.first == finger.fingerId; });
    return InputEvent{finger.type == SDL_FINGERUP ? InputEvent::Kind::Release : InputEvent::Kind::Move, id,
                      mapping.ClampedPixelAtNormalised(normalised)};
}

int SdlWindowInput::FingerFor(SDL_FingerID finger) const {
    for (const auto& [sdl, id] : fingers_)
        if (sdl == finger) return id;
    return -1;
}

// Ids are reused from the bottom: with 0, 1 and 2 down, lifting 0 leaves the others unchanged and
// the next finger gets 0.
int SdlWindowInput::FreeFingerId() const {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    return id;
}

}  // namespace engine
