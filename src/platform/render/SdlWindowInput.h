#pragma once
// The window's event loop as an input source: the left mouse button and fingers become
// pointer events in pixels of the picture drawn (SDL reports the mouse in window points and
// fingers normalised to the window; both map through the display's letterbox), closing the
// window asks the runtime to quit, and a resize refreshes the screen facts. A press in a
// letterbox bar goes nowhere; a pointer pressed on the picture keeps reporting, held to its
// edge, until it lifts. Mouse events SDL makes up from touches, and touches made up from the
// mouse, are dropped so each contact counts once.
#include <optional>
#include <utility>
#include <vector>

#include <SDL_events.h>

#include "platform/input/InputSource.h"
#include "platform/render/Letterbox.h"

namespace engine {

class RenderModule;
class Runtime;

class SdlWindowInput final : public InputSource {
public:
    SdlWindowInput(Runtime& runtime, RenderModule& render);

    void Poll(int64_t frame, std::vector<InputEvent>& out) override;  // drains SDL's event queue

    /// The pointer event for one SDL event, or nothing for other events and presses in the bars.
    std::optional<InputEvent> Translate(const SDL_Event& event, const Letterbox& mapping);

private:
    std::optional<InputEvent> TranslateMouse(InputEvent::Kind kind, Vec2 point, const Letterbox& mapping);
    std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& finger, const Letterbox& mapping);
    int FingerFor(SDL_FingerID finger) const;  // -1 when not down
    int FreeFingerId() const;                  // the lowest id no finger holds

    Runtime& runtime_;
    RenderModule& render_;
    bool mouseHeld_ = false;                             // pressed on the picture, not yet released
    std::vector<std::pair<SDL_FingerID, int>> fingers_;  // SDL's finger, our id (0 is the primary pointer)
};

}  // namespace engine
