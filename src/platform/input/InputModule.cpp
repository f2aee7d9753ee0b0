/*
 * Gathers events from the polled sources and from direct pushes into one queue, then replays them
 * in order into the static Input state. ReadInput first ages the state left by the last frame,
 * then offers each event to Claimed and passes what no claimant holds to Apply. Events it does not
 * reach stay at the front of the queue, ahead of the next frame's. The Input state is static, so
 * creating or destroying a module clears it.
 */
#include "platform/input/InputModule.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace engine {

InputModule::InputModule() { Input::state() = {}; }

InputModule::~InputModule() { Input::state() = {}; }

void InputModule::AddSource(std::unique_ptr<InputSource> source) { sources_.push_back(std::move(source)); }

void InputModule::Push(const InputEvent& event) { queue_.push_back(event); }

void InputModule::AddClaimant(PointerClaimant& claimant) { claimants_.push_back(&claimant); }

void InputModule::RemoveClaimant(PointerClaimant& claimant) {
    std::erase(claimants_, &claimant);
    // The entry stays with a null holder, so the finger's remaining moves and release are
    // swallowed instead of reaching Input without their press.
    for (auto& [finger, holder] : claimedFingers_)
        if (holder == &claimant) holder = nullptr;
}

// Only a press can start a claim, and the earliest added claimant that accepts it wins. True means
// Input must not see the event.
bool InputModule::Claimed(const InputEvent& e) {
    auto held = claimedFingers_.find(e.fingerId);
    if (held == claimedFingers_.end()) {
        if (e.kind != InputEvent::Kind::Press) return false;
        auto claimant = std::find_if(claimants_.begin(), claimants_.end(), [&](PointerClaimant* c) { return c->Claims(e.position); });
        if (claimant == claimants_.end()) return false;
        held = claimedFingers_.emplace(e.fingerId, *claimant).first;
    }
    if (PointerClaimant* claimant = held->second) claimant->OnClaimedEvent(e);
    if (e.kind == InputEvent::Kind::Release) claimedFingers_.erase(e.fingerId);
    return true;
}

void InputModule::ReadInput() {
    // The frame about to begin is frameCount + 1: clocks advance after input is read.
    for (auto& source : sources_) {
        polled_.clear();
        source->Poll(Time::frameCount + 1, polled_);
        queue_.insert(queue_.end(), polled_.begin(), polled_.end());
    }
    Input::State& s = Input::state();
    s.down = s.up = false;
    // Ended touches stay readable for the frame they ended in and go here, before new events
    // arrive.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Per frame the primary pointer takes one step: a press, a release, or a run of moves, so
    // a press is seen where it happened and a drag between press and release is seen at all.
    bool primaryMoved = false;
    size_t taken = 0;
    for (; taken < queue_.size(); ++taken) {
        // A copy, because a claimant's callback may push an event and make the queue reallocate.
        const InputEvent e = queue_[taken];
        if (Claimed(e)) continue;
        if (e.fingerId == 0) {
            bool changesState = e.kind != InputEvent::Kind::Move;
            // With press and release queued together, the press sets down and the release breaks
            // here, to be applied next frame. A press after moves waits likewise. The break also
            // holds back other fingers' events queued behind it, which keeps the order.
            if (s.down || s.up || (changesState && primaryMoved)) break;
            primaryMoved = !changesState;
        }
        Apply(e);
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
}

void InputModule::Apply(const InputEvent& e) {
    Input::State& s = Input::state();
    auto touch = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    switch (e.kind) {
        case InputEvent::Kind::Press:
            if (touch == s.touches.end()) s.touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            if (e.fingerId == 0) {
                s.down = true;
                s.held = true;
            }
            break;
        case InputEvent::Kind::Move:
            if (touch != s.touches.end()) {
                // Several moves in a frame add up: x from 10 to 14 to 19 gives a delta of 9.
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            break;
        case InputEvent::Kind::Release:
            if (touch != s.touches.end()) {
                touch->position = e.position;
                touch->phase = TouchPhase::Ended;
            }
            // Up is reported only when a press was applied before.
            if (e.fingerId == 0 && s.held) {
                s.up = true;
                s.held = false;
            }
            break;
    }
    if (e.fingerId == 0) s.position = e.position;
}

}  // namespace engine
