// The skins of soft rings and the outline through points: where each spline point and tangent
// goes, rings of three, a point whose neighbours meet, a refused point, and the fade-out.
#include <cmath>
#include <numbers>

#include "PhysicsTestScene.h"
#include "game/toolkit/shapes/SimpeShape.h"
#include "game/toolkit/softbody/SoftSurface.h"
#include "game/toolkit/softbody/SoftSurfaceCircle.h"
#include "platform/physics/CapsuleCollider2D.h"

namespace {

using namespace engine;

// Builds small rings of bodies and outlines of points, lets the skin fill its spline, and compares
// the points and tangents with values worked out by hand. Ring and Outline do the wiring inside a
// BuildScope and leave the new spline in the shared `spline` member, so a test must call one of
// them before it reads `spline`. The spline is filled by the time the helper returns; later
// changes to bodies or settings show after a frame or an explicit UpdateOutline. The fade tests
// use the same rings but watch the fill's alpha and the object's active flag.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class SoftSkinTest : public physicstest::PhysicsTest {
protected:
    /// A skin object at `at` with an empty spline and ring bodies (no rigid body: they stay put)
    /// at the given local positions.
    template <class Skin, class Col>
    Skin& Ring(Vec2 at, const std::vector<Vec2>& locals, const std::function<void(Col&)>& shape) {
        // Holds back waking until the function returns, so the skin wakes with its spline and all
        // its points in place. Woken at AddComponent, it would have neither.
        Runtime::BuildScope scope(runtime);
        SceneObject& root = Object("Skin", at);
        spline = &root.AddComponent<SpriteShape>();
        auto& skin = root.AddComponent<Skin>();
        skin.ssc = spline;
        for (size_t i = 0; i < locals.size(); ++i) {
            auto& col = Object("Body " + std::to_string(i), locals[i], &root).AddComponent<Col>();
            shape(col);
            skin.points.emplace_back(col);
        }
        return skin;
    }
    static std::vector<Vec2> Triangle(bool clockwise) {  // radius 1: top, then round
        std::vector<Vec2> corners;
        for (int i = 0; i < 3; ++i) {
            // Starts at 90 degrees and goes on in steps of 120: clockwise, corner 1 is at -30
            // degrees, about (0.866, -0.5).
            const float a = std::numbers::pi_v<float> * (0.5f + (clockwise ? -2.0f : 2.0f) * i / 3);
            corners.push_back({std::cos(a), std::sin(a)});
        }
        return corners;
    }

    SpriteShape* spline = nullptr;
};

TEST_F(SoftSkinTest, ThreeCircleRingPutsEachPointOutwardWithTangentsAlongTheRing) {
    auto& skin = Ring<SoftSurfaceCircle, CircleCollider2D>({5, 2}, Triangle(true), [](auto& c) { c.SetRadius(0.3f); });
    ASSERT_EQ(spline->pointCount(), 3);
    const float side = std::sqrt(3.0f);  // each body's neighbours are the other two
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vec2 body = Triangle(true)[i];
        // From the previous body to the next, divided by their distance to give a unit vector: for
        // body 0, ((0.866, -0.5) - (-0.866, -0.5)) / 1.732 = (1, 0).
        const Vec2 along = (Triangle(true)[(i + 1) % 3] - Triangle(true)[(i + 2) % 3]) / side;
        // The ring stands at (5, 2), yet no offset appears here, because spline points are local
        // to the skin.
        ExpectNear(spline->GetPoint(i).position, body * (1 + 0.3f - skin.borderThickness));
        ExpectNear(spline->GetPoint(i).rightTangent, along * (side * 0.25f));
        ExpectNear(spline->GetPoint(i).leftTangent, along * -(side * 0.25f));
    }
}

TEST_F(SoftSkinTest, ThreeCapsuleRingRunsCounterClockwiseWithItsTangentBound) {
    auto& skin = Ring<SoftSurface, CapsuleCollider2D>({0, 0}, Triangle(false), [](auto& c) { c.SetSize({0.4f, 1}); });
    skin.maxSplineDist = 0.3f;  // below 0.4 of a side
    // The spline was filled when the ring was built, before the bound changed, and no frame runs
    // in this test, so the tangents need this call to take the new bound.
    skin.UpdateOutline();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vec2 body = Triangle(false)[i];
        const Vec2 along = (Triangle(false)[(i + 1) % 3] - Triangle(false)[(i + 2) % 3]) / std::sqrt(3.0f);
        // 0.5 is half the capsule's height of 1.
        ExpectNear(spline->GetPoint(i).position, body * (1 + 0.5f - 0.12f));
        ExpectNear(spline->GetPoint(i).rightTangent, along * 0.3f);
        ExpectNear(spline->GetPoint(i).leftTangent, along * -0.3f);
    }
}

TEST_F(SoftSkinTest, PointWhoseNeighboursMeetSitsOnItsBodyWithoutTangents) {
    // Bodies 1 and 3 on one spot: body 0's direction along the ring is zero.
    const std::vector<Vec2> ring{{0, 1}, {1, 0}, {0, -1}, {1, 0}};
    Ring<SoftSurfaceCircle, CircleCollider2D>({0, 0}, ring, [](auto& c) { c.SetRadius(0.3f); });
    // Without a direction along the ring there is no outward side either, so the point gets no
    // share of the radius of 0.3.
    ExpectNear(spline->GetPoint(0).position, {0, 1});
    EXPECT_EQ(spline->GetPoint(0).rightTangent, (Vec2{0, 0}));
    EXPECT_EQ(spline->GetPoint(0).leftTangent, (Vec2{0, 0}));
}

TEST_F(SoftSkinTest, AbsentCapsuleKeepsItsPointAndTheOthersFollowTheirBodies) {
    const std::vector<Vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    auto& skin = Ring<SoftSurface, CapsuleCollider2D>({0, 0}, square, [](auto& c) { c.SetSize({0.4f, 0.6f}); });
    const Vec2 kept = spline->GetPoint(2).position;
    skin.points[2] = nullptr;
    // Body 2 still exists and moves away, so the point would shift if the skin went on following
    // it.
    runtime.Find("Body 2")->SetLocalPosition({2, 2});
    runtime.Find("Body 0")->SetLocalPosition({-2, -2});
    Frames(1);
    EXPECT_EQ(spline->GetPoint(2).position, kept);
    EXPECT_LT(spline->GetPoint(0).position.x, -2);  // body 0's neighbours are both there
}

class OutlineTest : public SoftSkinTest {
protected:
    // Unlike Ring's bodies, the points are objects without a parent. The shape stands at the
    // origin, so their positions can be compared with spline positions directly.
    SimpeShape& Outline(const std::vector<Vec2>& at, float thickness) {
        Runtime::BuildScope scope(runtime);
        auto& shape = Object("Outline", {0, 0}).AddComponent<SimpeShape>();
        shape.outlineThickness = thickness;
        spline = &shape.sceneObject().AddComponent<SpriteShape>();
        shape.ssc = spline;
        for (size_t i = 0; i < at.size(); ++i) shape.points.emplace_back(Object("Point " + std::to_string(i), at[i]));
        return shape;
    }
    LogCapture log;
};

TEST_F(OutlineTest, WithoutThicknessTheSplineRunsThroughThePoints) {
    const std::vector<Vec2> square{{2, 1}, {4, 1}, {4, 3}, {2, 3}};
    Outline(square, 0);
    for (int i = 0; i < 4; ++i) ExpectNear(spline->GetPoint(i).position, square[i]);
    // Point 0 lies between (2, 3) and (4, 1), so its tangent runs along (2, -2), cut from 0.8 to a
    // length of 0.5.
    ExpectNear(spline->GetPoint(0).rightTangent, Vec2{1, -1} / std::sqrt(2.0f) * 0.5f);  // 0.4 of 2 is over the bound
}

TEST_F(OutlineTest, PointRefusedNextToItsNeighbourIsTriedHalfAUnitFurtherOut) {
    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    auto& shape = Outline(square, 0);
    // About 0.004 away from point 0, too near for the spline to take. The retry should end near
    // (0.358, -0.353).
    shape.points[1]->SetPosition({0.004f, 0.001f});  // onto point 0's spline point
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "spline points are too close to each other.. recalculate"));
    // Point 1's neighbours are (0, 0) and (2, 2): out along (1, -1) by half a unit.
    ExpectNear(spline->GetPoint(1).position, Vec2{0.004f, 0.001f} + Vec2{1, -1} / std::sqrt(2.0f) * 0.5f);
}

class FadeTest : public SoftSkinTest {};

TEST_F(FadeTest, TwoCallsWhileFadingRunOneFadeOverASecondThenTheObjectIsOff) {
    auto& skin = Ring<SoftSurface, CapsuleCollider2D>({0, 0}, Triangle(false), [](auto& c) { c.SetSize({0.4f, 1}); });
    skin._disappear();
    Frames(1);
    skin._disappear();
    EXPECT_TRUE(skin.disappearing);
    // Together with the frame before the second call this makes 30, half of the fade's 60 frames.
    Frames(29);
    EXPECT_NEAR(spline->fillColor.a, 0.5f, 0.02f);  // two fades would have it near 0
    EXPECT_TRUE(skin.sceneObject().activeSelf());
    // 62 frames in all, two past the end of the fade.
    Frames(32);
    EXPECT_FALSE(skin.sceneObject().activeSelf());
    EXPECT_FALSE(skin.disappearing);
    // Not an exact zero, as the last step may carry alpha below it.
    EXPECT_LE(spline->fillColor.a, 0);
}

TEST_F(FadeTest, WithoutASkinTheObjectGoesOffAtOnce) {
    auto& skin = Ring<SoftSurface, CapsuleCollider2D>({0, 0}, Triangle(false), [](auto& c) { c.SetSize({0.4f, 1}); });
    // With no spline there is nothing to fade, so the checks follow the call without a frame
    // between.
    skin.ssc = nullptr;
    skin._disappear();
    EXPECT_FALSE(skin.sceneObject().activeSelf());
    EXPECT_FALSE(skin.disappearing);
}

}  // namespace
