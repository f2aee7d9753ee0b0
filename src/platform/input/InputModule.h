#pragma once
// Turns raw pointer events into the frame's Input state. The primary pointer takes one step per
// frame — a press, a release, or a run of moves — and later events wait for the next frame, so
// a quick tap still reads as down in one frame and up in the next, and a press is seen where it
// happened. A press that a pointer claimant takes, and the rest of that finger's events until it
// lifts, go to the claimant at once and leave Input untouched.
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/RuntimeModule.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/input/PointerClaimant.h"

namespace engine {

class InputModule final : public RuntimeModule {
public:
    InputModule();
    ~InputModule() override;

    void AddSource(std::unique_ptr<InputSource> source);  // polled each frame, in order
    void Push(const InputEvent& event);                   // feed an event directly
    void AddClaimant(PointerClaimant& claimant);          // asked after those added before; must be removed before it goes
    void RemoveClaimant(PointerClaimant& claimant);       // a finger it holds is dropped until it lifts
    void ReadInput() override;

private:
    bool Claimed(const InputEvent& event);  // handed to a claimant, or dropped for a removed one
    void Apply(const InputEvent& event);

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<InputEvent> queue_;  // a vector, not a deque: it keeps its room from frame to frame
    std::vector<InputEvent> polled_;
    std::vector<PointerClaimant*> claimants_;
    std::map<int, PointerClaimant*> claimedFingers_;  // null once its claimant was removed
};

}  // namespace engine
