/*
 * Plays sequences of tweens, intervals and callbacks in a small simulated world and checks what
 * happens on which frame. A frame lasts 1/60 s, so 0.5 s is 30 frames, and the expected positions
 * and frame numbers follow from that. Note turns a callback into a text such as "callback@60",
 * which lets one comparison cover both order and timing. Tests that loop over cases build a new
 * TweenWorld for each, so no time or position carries over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenWorld.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

class SequenceTest : public testing::Test, protected TweenWorld {
protected:
    std::vector<std::string> events;
    // The frame number is read when the callback fires, not when Note is called. The callback
    // keeps a pointer to the fixture, so it must not run after the test has ended.
    auto Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(Time::frameCount)); };
    }
};

TEST_F(SequenceTest, AnIntervalThenATweenThenACallbackRunInOrder) {
    Tweens::NewSequence()
        .AppendInterval(0.5f)
        .Append(Tweens::Move(object, {10, 0, 0}, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnStart(Note("move starts"))
                    .OnComplete(Note("move ends")))
        .AppendCallback(Note("callback"))
        .OnComplete(Note("sequence ends"));
    // Frame 29 is one short of the 0.5 s interval, so nothing may have moved. Frame 45 is 15 of
    // the move's 30 frames, hence x = 5. At frame 60 the tween's own completion comes first, then
    // the callback, then the end of the sequence, with no frame lost between them.
    StepTo(29);
    EXPECT_EQ(object.position().x, 0);
    EXPECT_TRUE(events.empty());
    StepTo(45);
    EXPECT_FLOAT_EQ(object.position().x, 5);
    StepTo(90);
    EXPECT_EQ(object.position().x, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"move starts@30", "move ends@60", "callback@60", "sequence ends@60"}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, ATweenReadsItsStartWhenTheSequenceReachesIt) {
    Tweens::NewSequence().AppendInterval(0.5f).Append(Tweens::Move(object, {10, 0, 0}, 0.5f).SetEase(Ease::Linear));
    StepTo(10);
    // Moved during the interval, so the tween must start from 4 at frame 30. Half way, at frame
    // 45, that gives 4 + 6 / 2 = 7; a start read when the sequence was built would give 5.
    object.SetPosition({4, 0, 0});
    StepTo(45);
    EXPECT_FLOAT_EQ(object.position().x, 7);
}

TEST_F(SequenceTest, JoinPlaysWithTheItemAppendedLast) {
    auto& other = runtime.CreateObject("other");
    Tweens::NewSequence()
        .Append(Tweens::Move(object, {10, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(object, 3.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::Move(other, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnStart(Note("other starts")));
    // The joined scale lasts 15 frames and is done while the move is half way. The next appended
    // item waits for the longer of the two, so it starts at frame 30 and not 15.
    StepTo(15);
    EXPECT_FLOAT_EQ(object.position().x, 5);
    EXPECT_EQ(object.localScale(), (Vec3{3, 3, 3}));
    StepTo(45);
    EXPECT_EQ(other.position().x, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"other starts@30"}));
}

TEST_F(SequenceTest, LoopsRewindOrReverseAndCallbacksRunOnEveryForwardPass) {
    struct Case {
        LoopType type;
        int loops;
        int callbacks;
        float endX;
    };
    // A callback fires on forward passes only. Yoyo with 3 loops runs forward, back, forward: two
    // callbacks, ending at 1. With 2 loops it ends on the way back: one callback, ending at 0.
    for (Case c : {Case{LoopType::Restart, 3, 3, 1}, Case{LoopType::Yoyo, 2, 1, 0}, Case{LoopType::Yoyo, 3, 2, 1}}) {
        TweenWorld world;
        int callbacks = 0;
        Sequence s = Tweens::NewSequence()
                         .Append(Tweens::LocalMove(world.object, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
                         .AppendCallback([&] { ++callbacks; })
                         .SetLoops(c.loops, c.type);
        const std::string name = std::to_string(static_cast<int>(c.type)) + " × " + std::to_string(c.loops);
        world.StepTo(45);  // half way through the second loop, either way
        EXPECT_FLOAT_EQ(world.object.localPosition().x, 0.5f) << name;
        world.StepTo(30 * c.loops);
        EXPECT_FALSE(s.IsActive()) << name;
        EXPECT_EQ(callbacks, c.callbacks) << name;
        EXPECT_EQ(world.object.localPosition().x, c.endX) << name;
    }
}

TEST_F(SequenceTest, ASequenceDiesWithTheTargetOfAnyOfItsTweens) {
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::Move(object, {1, 0, 0}, 0.5f))
                     .AppendCallback(Note("callback"))
                     .OnComplete(Note("complete"));
    StepTo(10);
    // The sequence would have ended at frame 30, so the 60 frames that follow would reveal a
    // callback that still fired.
    Destroy(object);
    runtime.RunFrames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(s.IsActive());
}

// Complete does in one call what is left of three seconds, so each event carries frame 10. The
// interval is skipped, and the scale that had not begun still gets its OnStart before it jumps to
// its end.
TEST_F(SequenceTest, CompleteRunsTheRestToTheEndInOrder) {
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::Move(object, {2, 0, 0}, 1).OnComplete(Note("move ends")))
                     .AppendCallback(Note("callback"))
                     .AppendInterval(1)
                     .Append(Tweens::Scale(object, 2.0f, 1).OnStart(Note("scale starts")))
                     .OnComplete(Note("sequence ends"));
    StepTo(10);
    s.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"move ends@10", "callback@10", "scale starts@10", "sequence ends@10"}));
    EXPECT_EQ(object.position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(object.localScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ARealTimeSequencePlaysWhileGameTimeStands) {
    Tweens::NewSequence().SetUpdate(true).AppendInterval(0.25f).AppendCallback(Note("callback"));
    // Game time stands still, so the callback at frame 15 (0.25 s) can come from real time alone.
    Time::timeScale = 0;
    runtime.RunFrames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"callback@15"}));
}

// Wrong state gives logic_error, a bad value invalid_argument. An endless tween is refused because
// nothing after it would ever be reached. The refused calls leave the sequence usable, as the
// later Append shows.
TEST_F(SequenceTest, MisuseIsReported) {
    Tween playing = Tweens::Move(object, {1, 0, 0}, 1);
    runtime.Step();
    Sequence s = Tweens::NewSequence();
    EXPECT_THROW(s.Append(playing), std::logic_error);
    EXPECT_THROW(s.Append(Tweens::Move(object, {1, 0, 0}, 1).SetLoops(-1)), std::logic_error);
    EXPECT_THROW(s.Append(Tween{}), std::logic_error);

    // Once appended, the tween belongs to the sequence: it counts as active but cannot be killed,
    // paused or given to a second sequence.
    Tween nested = Tweens::Scale(object, 2.0f, 1);
    s.Append(nested);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_THROW(nested.Kill(), std::logic_error);
    EXPECT_THROW(nested.Pause(), std::logic_error);
    EXPECT_THROW(Tweens::NewSequence().Append(nested), std::logic_error);

    EXPECT_THROW(s.SetLoops(2, LoopType::Incremental), std::invalid_argument);
    EXPECT_THROW(s.AppendInterval(-0.5f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
