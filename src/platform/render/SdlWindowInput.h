#pragma once
// The window's event loop as an input source: the left mouse button and fingers become
// pointer events in drawable pixels (SDL reports the mouse in points and fingers normalised
// to the window), closing the window asks the runtime to quit, and a resize refreshes the
// screen facts. Mouse events SDL makes up from touches, and touches made up from the mouse,
// are dropped so each contact counts once.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <SDL_events.h>

#include "platform/input/InputSource.h"

namespace engine {

class RenderModule;
class Runtime;

class SdlWindowInput final : public InputSource {
public:
    SdlWindowInput(Runtime& runtime, RenderModule& render);

    void Poll(int64_t frame, std::vector<InputEvent>& out) override;  // drains SDL's event queue

    /// The pointer event for one SDL event, or nothing for other events. pixelsPerPoint maps
    /// mouse positions, drawableSize scales normalised finger positions.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 pixelsPerPoint, Vec2 drawableSize);

private:
    int FingerFor(SDL_FingerID finger) const;  // -1 when not down
    int FreeFingerId() const;                  // the lowest id no finger holds

    Runtime& runtime_;
    RenderModule& render_;
    std::vector<std::pair<SDL_FingerID, int>> fingers_;  // SDL's finger, our id (0 is the primary pointer)
};

}  // namespace engine
