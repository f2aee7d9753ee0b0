// The random-drag run's look at a level's bodies: a position that is not a number, or a kept body
// off the stage, is a fault; bodies the level lets out, inactive and static ones are not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "PhysicsTestScene.h"
#include "tools/monkey/BodyWatch.h"

namespace {

using namespace physicstest;

constexpr Rect kStage{-6, -10, 12, 20};

struct BodyCase {
    const char* name;
    Vec2 at;
    bool bottomOpen = false;
    bool passesWalls = false;
    bool active = true;
    bool collider = true;  // off for the non-finite cases, which Box2D's broad phase would refuse
    const char* fault = nullptr;  // a piece of the fault's words; none for no fault
};

class BodyWatchTest : public PhysicsTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyWatchTest, FindsWhatIsWrongWithTheLevelsBodies) {
    const BodyCase& c = GetParam();
    SceneObject& root = Object("Level", {0, 0});
    Object("Shelf", {1, 1}, &root).AddComponent<BoxCollider2D>();  // static: never looked at for the stage
    SceneObject& ball = Object("Ball", {0, 0}, &root);
    ball.AddComponent<Rigidbody2D>();
    StageRules rules{kStage, c.bottomOpen, {}};
    if (c.collider) {
        CircleCollider2D& shape = ball.AddComponent<CircleCollider2D>();
        if (c.passesWalls) rules.passWalls.push_back(&shape);
    }
    Steps(1);
    ball.GetComponent<Rigidbody2D>()->SetPosition(c.at);
    ball.SetActive(c.active);
    const std::optional<std::string> fault = BodyWatch::Check(root, rules);
    if (!c.fault) {
        EXPECT_EQ(fault, std::nullopt);
        return;
    }
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("Level/Ball"), std::string::npos) << *fault;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyWatchTest,
    ::testing::Values(BodyCase{"OnTheStage", {5.9f, -9.9f}},
                      BodyCase{"PastTheLeftWall", {-6.1f, 0}, false, false, true, true, "left the stage [-6, 6] x [-10, 10] at (-6.1, 0)"},
                      BodyCase{"AboveTheTop", {0, 10.5f}, false, false, true, true, "left the stage"},
                      BodyCase{"BelowWithTheBottomWallOn", {0, -11}, false, false, true, true, "left the stage"},
                      BodyCase{"BelowWithTheBottomWallOff", {0, -11}, true},
                      BodyCase{"PastASideWallWithTheBottomWallOff", {7, -11}, true, false, true, true, "left the stage"},
                      BodyCase{"ThroughTheWallsAsTheLevelAllows", {9, 3}, false, true},
                      BodyCase{"PooledAway", {40, 40}, false, false, false},
                      BodyCase{"NotANumber", {kNaN, 1}, false, false, true, false, "not a finite number"},
                      BodyCase{"Infinite", {1, -kInf}, true, false, true, false, "not a finite number"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
