#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"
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
    script->Press({10, 10}).MoveTo({40, 10}, 3).Release().Wait(1);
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
    runtime.Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace
