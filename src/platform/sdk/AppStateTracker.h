#pragma once
// Turns the window's events into the app going to the background and coming back: minimising
// or losing focus sends it to the background, restoring or regaining focus brings it back. Each
// change is reported once, however many window events carry it.
#include <cstdint>
#include <optional>

#include "platform/sdk/MobileAds.h"

namespace engine {

class AppStateTracker {
public:
    std::optional<AppState> OnWindowEvent(uint8_t sdlWindowEvent);  // the change it makes, if any

private:
    AppState state_ = AppState::Foreground;
    bool minimized_ = false;
};

}  // namespace engine
