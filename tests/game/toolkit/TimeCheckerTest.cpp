/*
 * Runs a countdown component inside a played level and checks whether it ends that level's play.
 * Each case replays option 0, puts a TimeChecker on a child of the level's object, arms it through
 * an Event that calls "_check", and reads playedIds after 20 and again after 40 frames.
 */
#include "FlowRig.h"
#include "game/toolkit/sensors/TimeChecker.h"

namespace flowtest {
namespace {

class TimeCheckerTest : public FlowRig {
protected:
    /// A fresh copy of the two-option level at its option picker; its current play is option 0.
    Level& PlayOne() {
        play.Play(0, false, std::nullopt);
        Frames(1);
        return *play.playingData.level;
    }

    // Members initialise in declaration order, so StartUp has to stay above PlayScene.
    GameManager& manager = StartUp();
    GamePlay& play = PlayScene({&LevelTemplate(2)});
};

struct TimeCase {
    const char* name;
    float duration;
    bool armed;
    bool finishes;
};

TEST_F(TimeCheckerTest, AnArmedCountdownFinishesTheLevelsPlay) {
    const TimeCase cases[] = {
        {"armed", 0.5f, true, true},
        {"not armed", 0.5f, false, false},
        {"nothing to count", 0, true, false},
        {"already run out", -1, true, false},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Level& level = PlayOne();
        auto& checker = runtime.CreateObject("Checker", &level.sceneObject()).AddComponent<TimeChecker>();
        checker.duration = c.duration;
        Event arm;
        if (c.armed) arm.AddCall(checker, "_check");
        arm.Invoke();
        // The 0.5 s countdown has to end between these two waits.
        Frames(20);
        EXPECT_TRUE(level.playedIds().empty());
        Frames(20);
        EXPECT_EQ(!level.playedIds().empty(), c.finishes);
        RunFade();
    }
}

}  // namespace
}  // namespace flowtest
