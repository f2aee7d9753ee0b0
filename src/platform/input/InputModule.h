#pragma once
// Turns raw pointer events into the frame's Input state. The primary pointer takes one step per
// frame — a press, a release, or a run of moves — and later events wait for the next frame, so
// a quick tap still reads as down in one frame and up in the next, and a press is seen where it
// happened.
#include <deque>
#include <memory>
#include <vector>

#include "platform/core/RuntimeModule.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"

namespace engine {

class InputModule final : public RuntimeModule {
public:
    InputModule();
    ~InputModule() override;

    void AddSource(std::unique_ptr<InputSource> source);  // polled each frame, in order
    void Push(const InputEvent& event);                   // feed an event directly
    void ReadInput() override;

private:
    void Apply(const InputEvent& event);

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::deque<InputEvent> queue_;
    std::vector<InputEvent> polled_;
};

}  // namespace engine
