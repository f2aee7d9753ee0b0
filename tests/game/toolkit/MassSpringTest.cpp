// The stand-alone mass-spring cluster: its springs, one step's integration, its square and a
// frame that took no time.
#include "PhysicsTestScene.h"
#include "game/toolkit/softbody/MassPoint.h"
#include "game/toolkit/softbody/test.h"

namespace {

using namespace engine;

// A unit square of four masses is joined by springs and advanced by hand, with results compared to
// hand-worked values. Start must come first: it reads the points' positions and makes the springs
// with their rest lengths. Tests therefore disturb positions, velocities or stiffness after Start,
// then call Step once and read the points.
class MassSpringTest : public physicstest::PhysicsTest {
protected:
    MassSpringTest() {
        Runtime::BuildScope scope(runtime);
        cluster = &Object("Cluster", {0, 0}).AddComponent<test>();
        // Counter-clockwise from the origin, so 02 and 13 are the diagonals.
        for (Vec2 at : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            auto& point = Object("Point", at).AddComponent<MassPoint>();
            point.mass = 2;
            cluster->points.emplace_back(point);
        }
    }
    MassPoint& Point(int i) { return *cluster->points[i]; }

    test* cluster = nullptr;
};

TEST_F(MassSpringTest, FourPointsMakeSixSpringsAtTheirDistances) {
    cluster->Start();
    // One spring for each pair of points: 4 × 3 / 2 = 6.
    ASSERT_EQ(cluster->springs.size(), 6u);
    const float expected[] = {1, std::sqrt(2.0f), 1, 1, std::sqrt(2.0f), 1};  // 01 02 03 12 13 23
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(cluster->springs[i].restDist, expected[i]);
        EXPECT_EQ(cluster->springs[i].k, 150);
        EXPECT_EQ(cluster->springs[i].damping, 1);
    }
    EXPECT_EQ(cluster->springs[3].p1.get(), &Point(1));
    EXPECT_EQ(Point(2).position, (Vec2{1, 1}));
}

TEST_F(MassSpringTest, AtRestOnlyGravityMovesThePointsAndAZeroFrameTakesASixtieth) {
    cluster->Start();
    cluster->Step(0);
    EXPECT_FLOAT_EQ(cluster->deltaTime, 1.0f / 60);
    for (int i = 0; i < 4; ++i) {
        // Gravity as a force on mass 2: a = -4.905, v = a / 60, p = v / 60.
        EXPECT_FLOAT_EQ(Point(i).velocity.y, -9.81f / 2 / 60);
        // The position already moves in the first step from rest, so velocity is updated before
        // position.
        EXPECT_NEAR(Point(i).position.y, (i < 2 ? 0 : 1) - 9.81f / 2 / 3600, 1e-6f);
        EXPECT_EQ(Point(i).totalForce, (Vec2{0, 0}));
        EXPECT_FLOAT_EQ(Point(i).sceneObject().position().y, Point(i).position.y);
    }
}

TEST_F(MassSpringTest, StretchedSpringPullsItsEndsTogether) {
    cluster->Start();
    // Spring 01 is now 1.2 long against a rest length of 1. Moving the point before Start would
    // have made 1.2 its rest length.
    Point(1).position = {1.2f, 0};
    cluster->Step(1.0f / 60);
    EXPECT_GT(Point(0).velocity.x, 0);
    EXPECT_LT(Point(1).velocity.x, 0);
}

TEST_F(MassSpringTest, PointsAreKeptInsideTheSquareWithoutSpeedAcrossItsEdge) {
    cluster->gravity = {0, 0};
    cluster->Start();
    for (Spring& s : cluster->springs) s.k = 0;  // springs off: nothing but the push
    // Past the edge at 5.4 in y: the position is clamped and the y speed removed, while the x
    // speed of 3 along the edge stays.
    Point(2).position = {1, 6};
    Point(2).velocity = {3, 1};
    Point(0).position = {-7, 0};
    Point(0).velocity = {-1, 2};
    cluster->Step(1.0f / 60);
    EXPECT_FLOAT_EQ(Point(2).position.y, 5.4f);
    EXPECT_EQ(Point(2).velocity, (Vec2{3, 0}));
    EXPECT_FLOAT_EQ(Point(0).position.x, -5.4f);
    EXPECT_EQ(Point(0).velocity, (Vec2{0, 2}));
}

}  // namespace
