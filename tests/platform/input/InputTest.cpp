/*
 * Drives pointer and touch input through the frame loop and checks what the static Input getters
 * report after each step. Events come from a scripted source or are pushed straight into the
 * module, and a Runtime::Step has to follow before they show. The last test puts a claimant in
 * front of Input and runs a table of gestures, each on a runtime of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"
#include "platform/input/PointerClaimant.h"
#include "platform/input/ScriptedInput.h"

using namespace engine;

namespace {

struct FrameRecord {
    bool down, held, up;
    Vec2 position;
};

class InputTest : public ::testing::Test {
protected:
    Runtime runtime;
    InputModule& input = runtime.AddModule<InputModule>();

    // Steps first and samples after, so out[0] is the state left by the first frame that saw the
    // queued events.
    std::vector<FrameRecord> Record(int frames) {
        std::vector<FrameRecord> out;
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
            out.push_back({Input::pointerDown(), Input::pointerHeld(), Input::pointerUp(), Input::pointerPosition()});
        }
        return out;
    }
};

TEST_F(InputTest, AScriptedDragIsPressMovesAndReleaseOnSuccessiveFrames) {
    auto script = std::make_unique<ScriptedInput>();
    // The move covers 30 pixels in 3 equal steps, so frame 1 reads x 20 and frame 3 reads x 40;
    // the press is frame 0, the release frame 4 and the wait frame 5.
    script->Press({10, 10}).MoveTo({40, 10}, 3).Release().Wait(1);
    // Taken before the move hands ownership to the module, and read again after the last frame.
    ScriptedInput* s = script.get();
    input.AddSource(std::move(script));
    auto frames = Record(6);
    EXPECT_TRUE(frames[0].down && frames[0].held);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(!frames[i].down && frames[i].held && !frames[i].up);
    EXPECT_FLOAT_EQ(frames[1].position.x, 20);
    EXPECT_FLOAT_EQ(frames[3].position.x, 40);
    EXPECT_TRUE(frames[4].up && !frames[4].held);
    EXPECT_TRUE(!frames[5].down && !frames[5].held && !frames[5].up);
    EXPECT_TRUE(s->finished());
}

TEST_F(InputTest, ATapWithinOneFrameStillReadsDownThenUp) {
    input.Push({InputEvent::Kind::Press, 0, {5, 5}});
    // Both events wait for the same step, yet the release has to show one frame later, or game
    // code would miss the press or the lift.
    input.Push({InputEvent::Kind::Release, 0, {5, 5}});
    auto frames = Record(3);
    EXPECT_TRUE(frames[0].down && !frames[0].up);
    EXPECT_TRUE(!frames[1].down && frames[1].up);
    EXPECT_TRUE(!frames[2].down && !frames[2].up);
}

TEST_F(InputTest, TouchesTrackEachFingerAndEndedOnesDisappearNextFrame) {
    input.Push({InputEvent::Kind::Press, 0, {1, 1}});
    input.Push({InputEvent::Kind::Press, 1, {50, 50}});
    runtime.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    input.Push({InputEvent::Kind::Move, 1, {60, 50}});
    runtime.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vec2{10, 0}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.Push({InputEvent::Kind::Release, 1, {60, 50}});
    runtime.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::pointerHeld());  // the primary pointer is still down
    // An ended touch is still listed in the frame it lifts; this step drops it and takes the count
    // from 2 to 1.
    runtime.Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

/// Claims presses inside its rectangle and notes what it was handed: P, M, R.
class RegionClaimant final : public PointerClaimant {
public:
    explicit RegionClaimant(Rect region) : region_(region) {}
    bool Claims(Vec2 pixel) override { return region_.Contains(pixel); }
    // The kind's number indexes the literal, so Press, Move and Release must be 0, 1 and 2.
    void OnClaimedEvent(const InputEvent& event) override { seen += "PMR"[static_cast<int>(event.kind)]; }
    std::string seen;

private:
    Rect region_;
};

TEST(InputClaimTest, AClaimedFingerGoesToItsClaimantUntilItLiftsAndNeverIntoInput) {
    using K = InputEvent::Kind;
    constexpr Vec2 in{50, 50}, out{300, 300};
    struct Case {
        const char* name;
        std::vector<InputEvent> events;  // one a frame
        int removeAfter;                 // the claimant goes after this many frames; -1 never
        std::string game;                // per frame, the primary pointer: d(own), h(eld), u(p), . nothing
        std::string touches;             // per frame, the touches Input has
        std::string claimed;
    };
    // In the row with a second finger, finger 1 is claimed, so Input counts one touch throughout
    // while finger 0 reads d, h, h, h, u.
    const Case cases[] = {
        {"a claimed press, its moves and release", {{K::Press, 0, in}, {K::Move, 0, in}, {K::Move, 0, out}, {K::Release, 0, out}},
         -1, "....", "0000", "PMMR"},
        {"a press outside passes", {{K::Press, 0, out}, {K::Move, 0, out}, {K::Release, 0, out}}, -1, "dhu", "111", ""},
        {"a press outside moving over the region stays the game's", {{K::Press, 0, out}, {K::Move, 0, in}, {K::Release, 0, in}}, -1,
         "dhu", "111", ""},
        {"a second finger on the region leaves the first to the game",
         {{K::Press, 0, out}, {K::Press, 1, in}, {K::Move, 1, out}, {K::Release, 1, out}, {K::Release, 0, out}}, -1, "dhhhu",
         "11111", "PMR"},
        {"the claimant removed mid-press: the rest of that press is dropped, the next is the game's",
         {{K::Press, 0, in}, {K::Move, 0, in}, {K::Release, 0, in}, {K::Press, 0, in}, {K::Release, 0, in}}, 1, "...du", "00011", "P"},
    };
    for (const Case& c : cases) {
        // Declared before the runtime, so it is destroyed after the module that was given it.
        RegionClaimant claimant({0, 0, 100, 100});
        Runtime runtime;
        InputModule& module = runtime.AddModule<InputModule>();
        module.AddClaimant(claimant);
        std::string game, touches;
        for (size_t frame = 0; frame < c.events.size(); ++frame) {
            // Runs before the push: with removeAfter 1 the claimant sees the event of frame 0 and
            // is gone for that of frame 1.
            if (static_cast<int>(frame) == c.removeAfter) module.RemoveClaimant(claimant);
            module.Push(c.events[frame]);
            runtime.Step();
            // Held is asked last because it is also true in the frame of the press, which would
            // then read h instead of d.
            game += Input::pointerDown() ? 'd' : Input::pointerUp() ? 'u' : Input::pointerHeld() ? 'h' : '.';
            touches += static_cast<char>('0' + Input::touchCount());
        }
        EXPECT_EQ(game, c.game) << c.name;
        EXPECT_EQ(touches, c.touches) << c.name;
        EXPECT_EQ(claimant.seen, c.claimed) << c.name;
    }
}

}  // namespace
