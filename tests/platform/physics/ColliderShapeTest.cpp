/*
 * Checks collider shapes by asking Physics2D::OverlapPoint about chosen points and by letting
 * bodies fall, rest, bounce or slide on them. It also covers mass taken from the shape and the
 * refusal of bad outlines and sizes. Several probes follow a setter with no step between, so a
 * changed shape has to be in place by the time of the query.
 */
#include "PhysicsTestScene.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

using namespace physicstest;

namespace {

using ColliderShapeTest = PhysicsTest;

struct Probe {
    Vec2 point;
    bool inside;
};

// A hit on whichever collider counts as inside, so points must keep clear of other shapes in the
// scene.
void ExpectProbes(const std::vector<Probe>& probes, const std::string& what) {
    for (const Probe& p : probes)
        EXPECT_EQ(Physics2D::OverlapPoint(p.point) != nullptr, p.inside)
            << what << " at (" << p.point.x << ", " << p.point.y << ")";
}

TEST_F(ColliderShapeTest, CapsuleHasRoundEndsAlongItsDirectionAndTheTrueMass) {
    SceneObject& o = Object("pill", {0, 0});
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetUseAutoMass(true);
    rb.SetGravityScale(0);
    auto& capsule = o.AddComponent<CapsuleCollider2D>();
    capsule.SetSize({1, 3});
    Steps(1);
    // The ends have radius 0.5, so the straight part is 3 - 1 = 2 long and the area is 2 + 0.785 =
    // 2.785, which is the mass at density 1.
    EXPECT_NEAR(rb.mass(), 1 * 2 + Mathf::PI * 0.25f, 1e-4f);  // a 1 × 2 box and two half discs
    // The point (0.45, 1.45) is inside the 1 × 3 bounds but 0.64 from the end's centre at (0, 1),
    // beyond the radius of 0.5.
    ExpectProbes({{{0, 1.45f}, true}, {{0.45f, 1.45f}, false}, {{0.49f, 0}, true}, {{0.51f, 0}, false}},
                 "vertical");

    capsule.SetDirection(CapsuleDirection2D::Horizontal);
    capsule.SetSize({3, 1});
    ExpectProbes({{{1.45f, 0}, true}, {{1.45f, 0.45f}, false}, {{0, 0.49f}, true}}, "horizontal");

    // The size across gives a radius of 2, so (1.45, 1.45), at a distance of 2.05, is just
    // outside.
    capsule.SetSize({3, 4});  // no longer than it is wide: a circle across
    ExpectProbes({{{0, 1.95f}, true}, {{0, 2.05f}, false}, {{1.45f, 1.45f}, false}}, "round");
    Steps(1);
    EXPECT_NEAR(rb.mass(), Mathf::PI * 4, 1e-3f);
}

TEST_F(ColliderShapeTest, EdgeRadiusRoundsTheBoxOutward) {
    auto& box = Object("crate", {0, 0}).AddComponent<BoxCollider2D>();
    box.SetSize({1, 1});
    box.SetEdgeRadius(0.25f);
    // Measured from the box corner at (0.5, 0.5), the last two points are 0.21 and 0.28 away,
    // either side of the 0.25 radius.
    ExpectProbes({{{0.7f, 0}, true}, {{0.8f, 0}, false}, {{0.65f, 0.65f}, true}, {{0.7f, 0.7f}, false}}, "rounded box");

    Rigidbody2D& ball = CircleBody("ball", {0, 2}, 0.25f);
    Seconds(2);
    EXPECT_NEAR(ball.position().y, 0.5f + 0.25f + 0.25f, 0.02f);  // resting on the rounded top
}

TEST_F(ColliderShapeTest, OffsetMovesTheShape) {
    auto& circle = Object("ring", {1, 1}).AddComponent<CircleCollider2D>();
    // The offset adds to the object's place: (1, 1) + (2, 0) puts the centre at (3, 1), and the
    // object's own position is left empty.
    circle.SetOffset({2, 0});
    circle.SetRadius(0.5f);
    ExpectProbes({{{3, 1}, true}, {{1, 1}, false}}, "offset circle");
}

TEST_F(ColliderShapeTest, ConcaveLShapeCollidesOnItsInnerCorner) {
    auto& l = Object("L", {0, 0}).AddComponent<PolygonCollider2D>();
    const std::vector<Vec2> outline = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    l.SetPoints(outline);
    // Box2D polygons are convex, so the L has to be cut into two of them.
    EXPECT_EQ(l.pieceCount(), 2);
    // A ball dropped into the corner rests there, against both inner faces, not on the hull's slope.
    Rigidbody2D& ball = CircleBody("ball", {1.5f, 2.5f}, 0.2f);
    ball.sceneObject().GetComponent<CircleCollider2D>()->SetMaterial({0, 0});  // slides down the wall without spinning
    ball.SetVelocity({-2, 0});
    Seconds(3);
    // The inner faces lie at x 1 and y 1; the ball's radius of 0.2 puts its centre at 1.2 on both
    // axes.
    EXPECT_NEAR(ball.position().y, 1.2f, 0.02f);
    EXPECT_NEAR(ball.position().x, 1.2f, 0.02f);
    ExpectProbes({{{2, 2}, false}, {{2, 0.5f}, true}, {{0.5f, 2}, true}}, "L");
}

TEST_F(ColliderShapeTest, PolygonWithSeveralPathsCollidesOnEach) {
    auto& twin = Object("twin", {0, 0}).AddComponent<PolygonCollider2D>();
    twin.SetPathCount(2);
    const std::vector<Vec2> left = {{-3, 0}, {-1, 0}, {-1, 1}, {-3, 1}};
    const std::vector<Vec2> right = {{1, 0}, {3, 0}, {2, 1}};
    twin.SetPath(0, left);
    twin.SetPath(1, right);
    ExpectProbes({{{-2, 0.5f}, true}, {{2, 0.5f}, true}, {{0, 0.5f}, false}}, "two paths");
    EXPECT_EQ(twin.GetPath(1), right);
    EXPECT_THROW(twin.GetPath(2), std::out_of_range);
}

TEST_F(ColliderShapeTest, DegeneratePathIsRefusedWithContextAndTheOldPathStays) {
    auto& poly = Object("shelf", {0, 0}).AddComponent<PolygonCollider2D>();
    const std::vector<Vec2> good = {{0, 0}, {2, 0}, {2, 1}};
    poly.SetPoints(good);
    // Too few points, three points on one line, and an outline that crosses itself.
    const std::vector<std::vector<Vec2>> bad = {{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}};
    for (const auto& points : bad) {
        try {
            poly.SetPoints(points);
            ADD_FAILURE() << "accepted a degenerate path";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("path 0 of engine::PolygonCollider2D on shelf is degenerate"),
                      std::string::npos)
                << e.what();
        }
        // A refused path must leave the one before it in place, both in the points read back and
        // in the fixtures probed below.
        EXPECT_EQ(poly.points(), good);
    }
    ExpectProbes({{{1.5f, 0.25f}, true}}, "kept path");
}

TEST_F(ColliderShapeTest, BadSizesAreRefusedWithTheColliderNamed) {
    SceneObject& o = Object("widget", {0, 0});
    auto& circle = o.AddComponent<CircleCollider2D>();
    auto& box = o.AddComponent<BoxCollider2D>();
    auto& capsule = o.AddComponent<CapsuleCollider2D>();
    const std::vector<std::function<void()>> bad = {
        [&] { circle.SetRadius(0); },        [&] { box.SetSize({0, 1}); },
        [&] { box.SetEdgeRadius(-0.1f); },   [&] { capsule.SetSize({1, -1}); },
        [&] { circle.SetDensity(-1); },      [&] { box.SetMaterial({-1, 0}); },
    };
    for (const auto& call : bad) {
        try {
            call();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("on widget"), std::string::npos) << e.what();
        }
    }
    // The refused SetRadius(0) has not touched the starting radius.
    EXPECT_FLOAT_EQ(circle.radius(), 0.5f);
}

struct MaterialCase {
    const char* name;
    PhysicsMaterial2D material;
    float minHeight, maxHeight;  // of the ball's highest point after the first bounce
};

class MaterialTest : public PhysicsTest, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(MaterialTest, BouncinessSetsTheRebound) {
    const MaterialCase& c = GetParam();
    Ground().SetMaterial(c.material);
    Rigidbody2D& ball = CircleBody("ball", {0, 2.25f}, 0.25f);
    ball.sceneObject().GetComponent<CircleCollider2D>()->SetMaterial(c.material);
    // The wait must outlast the fall, or the highest point found below would be part of the drop
    // and not of the rebound.
    Seconds(0.75);  // falls 2 m in about 0.64 s
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        highest = std::max(highest, ball.position().y - 0.25f);
    }
    EXPECT_GE(highest, c.minHeight);
    EXPECT_LE(highest, c.maxHeight);
}

// Height goes with the square of speed: a bounciness of 0.5 halves the speed, so a 2 m drop
// rebounds to about 0.5 m, inside 0.35 to 0.65.
INSTANTIATE_TEST_SUITE_P(Materials, MaterialTest,
                         ::testing::Values(MaterialCase{"Dead", {0.4f, 0}, 0, 0.05f},
                                           MaterialCase{"Half", {0.4f, 0.5f}, 0.35f, 0.65f},
                                           MaterialCase{"Full", {0.4f, 1}, 1.8f, 2.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderShapeTest, FrictionHoldsABoxOnASlopeOrLetsItSlide) {
    // A box holds when friction exceeds tan 20°, about 0.36, so 1 keeps it in place and 0 lets it
    // slide towards positive x.
    for (float friction : {0.0f, 1.0f}) {
        auto& slope = Ground({0, 0}, {10, 0.5f}, "slope");
        slope.sceneObject().SetRotation(-20);
        slope.SetMaterial({friction, 0});
        Rigidbody2D& box = BoxBody("box", {0, 0.6f}, {0.5f, 0.5f});
        box.SetRotation(-20);
        box.sceneObject().GetComponent<BoxCollider2D>()->SetMaterial({friction, 0});
        Seconds(1);
        if (friction == 0)
            EXPECT_GT(box.position().x, 1);
        else
            EXPECT_NEAR(box.position().x, 0, 0.1f);
        Destroy(slope.sceneObject());
        Destroy(box.sceneObject());
        // Destroyed objects go at the end of a frame; without it the second pass would start among
        // the first pass's slope and box.
        Frames(1);
    }
}

}  // namespace
