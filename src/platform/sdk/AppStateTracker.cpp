/*
 * Reduces window events to app state changes by comparing the state an event asks for with the one
 * last reported. While the window is minimised, a gained focus or a shown event does not count as
 * coming back; only a restore lifts that.
 */
#include "platform/sdk/AppStateTracker.h"

#include <SDL_video.h>

namespace engine {

std::optional<AppState> AppStateTracker::OnWindowEvent(uint8_t sdlWindowEvent) {
    AppState next = state_;
    switch (sdlWindowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            next = AppState::Background;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
            next = AppState::Background;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimized_ = false;
            next = AppState::Foreground;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN:
            if (!minimized_) next = AppState::Foreground;  // a minimised window can take focus on some desktops
            break;
        default:
            return std::nullopt;
    }
    // A minimise followed by a lost focus asks for Background twice; the second ends here.
    if (next == state_) return std::nullopt;
    state_ = next;
    return next;
}

}  // namespace engine
