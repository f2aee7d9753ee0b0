/*
 * Checks the static Physics2D queries against small scenes of known geometry: overlaps, layer
 * masks, circle casts and rays. The tests place colliders, ask a question and compare the returned
 * pointers or hit records with values worked out by hand. The queries are not handed a world; they
 * answer for the objects made through the base fixture. RaycastTest builds on the same fixture and
 * runs one scene through a table of rays.
 */
#include "PhysicsTestScene.h"
#include "platform/physics/Physics2D.h"

using namespace physicstest;

namespace {

class QueryTest : public PhysicsTest {
protected:
    CircleCollider2D& Circle(const std::string& name, Vec2 at, float radius, int layer = 0) {
        SceneObject& o = Object(name, at);
        o.SetLayer(layer);
        auto& c = o.AddComponent<CircleCollider2D>();
        c.SetRadius(radius);
        return c;
    }
};

TEST_F(QueryTest, OverlapCircleFindsEdgesWithinItsRadius) {
    // Edges 0.1 and 0.2 from the query point, on either side.
    auto& near = Circle("near", {0.6f, 0}, 0.5f);
    Circle("far", {-0.7f, 0}, 0.5f);
    // A reach of 0.15 gets to the edge at 0.1 but not to the one at 0.2; 0.25 gets to both and
    // 0.05 to neither.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.15f), &near);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.15f), (std::vector<Collider*>{&near}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.25f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.05f), nullptr);
}

TEST_F(QueryTest, OverlapPointTestsInsideShapes) {
    auto& box = Object("box", {0, 0}).AddComponent<BoxCollider2D>();
    box.sceneObject().SetRotation(45);
    // Turned by 45 degrees, the unit box reaches 0.707 up the y axis, so 0.7 is inside. Along the
    // diagonals its faces are 0.5 from the centre, and (0.5, 0.5) is 0.707 away, so outside.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.7f}), &box);   // the corner points up
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u);
}

TEST_F(QueryTest, MasksSelectLayersAndTheDefaultSkipsIgnoreRaycast) {
    auto& plain = Circle("plain", {0, 0}, 0.5f, 0);
    auto& hidden = Circle("hidden", {0, 0}, 0.5f, 2);
    auto& sensor = Circle("sensor", {0, 0}, 0.5f, 9);
    sensor.SetIsTrigger(true);
    // With no mask given the query leaves out layer 2, so the two hits are plain and sensor.
    // Naming layer 2 in a mask does find hidden.
    auto found = Physics2D::OverlapCircleAll({0, 0}, 0.1f);
    EXPECT_EQ(found.size(), 2u);  // triggers count
    EXPECT_EQ(std::count(found.begin(), found.end(), &hidden), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Of(2)), &hidden);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Of(9)), &sensor);
    plain.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Of(0)), nullptr);
}

TEST_F(QueryTest, CircleCastAllReturnsHitsNearestFirst) {
    // Made out of order, so the answer cannot come from creation order.
    auto& mid = Circle("mid", {4, 0}, 0.5f);
    auto& last = Circle("last", {6, 0.3f}, 0.5f);
    auto& first = Circle("first", {2, 0}, 0.5f);
    Circle("aside", {4, 3}, 0.5f);
    // The circles touch when their centres are 0.25 + 0.5 = 0.75 apart. That gives distances of
    // 1.25 for first, 3.25 for mid and about 5.31 for last, while the centre of aside is 3 m off
    // the path. A limit of 3 therefore leaves just first.
    auto hits = Physics2D::CircleCastAll({0, 0}, 0.25f, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &first);
    EXPECT_EQ(hits[1].collider, &mid);
    EXPECT_EQ(hits[2].collider, &last);
    EXPECT_NEAR(hits[0].distance, 2 - 0.75f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.25f, {1, 0}).collider, &first);
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 0.25f, {1, 0}, 3).size(), 1u);  // within 3 m
}

// One ray and the hit it should give. For a miss the point, normal and hit distance are not
// compared.
struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float distance;
    bool hits;
    Vec2 point, normal;
    float hitDistance;
};

class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, HitRecordsCarryPointNormalDistanceAndFraction) {
    const RayCase& c = GetParam();
    auto& box = Object("box", {3, 0}).AddComponent<BoxCollider2D>();  // x 2.5..3.5, y -0.5..0.5
    auto& ball = Object("ball", {0, 3}).AddComponent<CircleCollider2D>();
    ball.SetRadius(1);
    const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
    ASSERT_EQ(static_cast<bool>(hit), c.hits);
    if (!c.hits) return;
    EXPECT_TRUE(hit.collider == &box || hit.collider == &ball);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
    // An infinite ray counts as 10000 long, so a hit at 2.5 has the fraction 0.00025 and not zero.
    const float length = std::isinf(c.distance) ? 10000 : c.distance;
    EXPECT_NEAR(hit.fraction, c.hitDistance / length, 1e-6f);
}

// BoxFace gives a direction of length 2 and still expects the distance 2.5, so the length of the
// direction does not matter. A ray that starts inside a shape hits at distance 0 with a normal
// pointing back along the ray, and a zero direction hits nothing.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(RayCase{"BoxFace", {0, 0}, {2, 0}, 10, true, {2.5f, 0}, {-1, 0}, 2.5f},
                      RayCase{"Infinite", {0, 0}, {1, 0}, Mathf::Infinity, true, {2.5f, 0}, {-1, 0}, 2.5f},
                      RayCase{"CircleFromBelow", {0, 0}, {0, 1}, 10, true, {0, 2}, {0, -1}, 2},
                      RayCase{"TooShort", {0, 0}, {1, 0}, 2, false, {}, {}, 0},
                      RayCase{"Misses", {0, 0}, {-1, 0}, 10, false, {}, {}, 0},
                      RayCase{"StartsInside", {3, 0}, {1, 0}, 10, true, {3, 0}, {-1, 0}, 0},
                      RayCase{"NoDirection", {0, 0}, {0, 0}, 10, false, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, CastsMeetRoundedEdges) {
    auto& box = Object("rounded", {0, 0}).AddComponent<BoxCollider2D>();
    box.SetEdgeRadius(0.5f);  // the corners become circles of radius 0.5 round (±0.5, ±0.5)
    const RaycastHit2D hit = Physics2D::Raycast({0.9f, 5}, {0, -1});
    ASSERT_TRUE(hit);
    // The ray passes 0.4 to the right of the corner's centre and meets the arc sqrt(0.25 - 0.16) =
    // 0.3 above it, at y 0.8, where the normal's x is 0.8. At x 1.05 a ray is past the outermost
    // edge at 1.0 and misses.
    const float dx = 0.4f, expectedY = 0.5f + std::sqrt(0.25f - dx * dx);
    EXPECT_NEAR(hit.point.y, expectedY, 1e-4f);
    EXPECT_NEAR(hit.normal.x, dx / 0.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({1.05f, 5}, {0, -1}));
}

TEST_F(QueryTest, QueriesSeeObjectsMovedThisFrame) {
    auto& ball = Circle("ball", {0, 0}, 0.5f);
    Steps(1);
    // No step follows the move, so the queries themselves have to pick up the new position.
    ball.sceneObject().SetPosition({10, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), &ball);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
