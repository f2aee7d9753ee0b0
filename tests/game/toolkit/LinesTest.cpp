// Lines and pipes: a line filled part-way along its path, pipes that report their joints, a
// capsule stretched between two points and the authoring build of a closed chain of links.
#include "SensorScene.h"
#include "game/toolkit/fluids/LineCreator.h"
#include "game/toolkit/fluids/LineFill.h"
#include "game/toolkit/fluids/Pipe.h"
#include "game/toolkit/fluids/PipeCol.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteShape.h"
#include "platform/tween/TweenManager.h"

namespace sensortest {
namespace {

// Four components are driven through the test scene and checked by the geometry or events they
// leave behind. The line and the pipes do their work as frames or physics steps run, so those
// tests change an input, advance time and then read the result. The chain builder works
// differently: one direct call makes all its objects at once, and no frame is run. Expected values
// come from small layouts whose lengths and angles can be worked out by hand.
class LineFillTest : public SensorScene {
protected:
    LineFillTest() {
        runtime.AddModule<TweenManager>();
        SceneObject& root = Object("Line", {0, 0});
        fill = &root.AddComponent<LineFill>();
        fill->line = &root.AddComponent<LineRenderer>();
        fill->lengthSegment = 1;
        // Ten points, one unit apart at x = 0 to 9. The expected length is 10, one segment per
        // point, although the first and last points are just 9 apart.
        for (int i = 0; i < 10; ++i) fill->points.emplace_back(&Object("Point " + std::to_string(i), {float(i), 0}));
        Frames(1);  // starts
    }
    // The new value shows in the renderer after a frame has run. The positions come back as a
    // copy, so a later call does not change an earlier result.
    std::vector<Vec3> Drawn(float value) {
        fill->fillValue = value;
        Frames(1);
        return fill->line->positions();
    }
    LineFill* fill = nullptr;
};

TEST_F(LineFillTest, DrawsTheFullPointsAndAPartSegmentAgainstTheLastOnesUpAxis) {
    EXPECT_FLOAT_EQ(fill->lineLenght, 10);
    struct Case {
        float value;
        std::vector<Vec3> line;
    };
    // The points are not turned, so their up axis is +y and the part segment runs towards -y. At
    // 0.25 the filled length is 0.25 × 10 = 2.5, which ends at (2, -0.5).
    const Case cases[] = {
        {0, {{0, 0}}},
        {0.25f, {{0, 0}, {1, 0}, {2, 0}, {2, -0.5f}}},  // 3 full points and half a segment beyond the third
        {1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {9, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::vector<Vec3> drawn = Drawn(c.value);
        // A fatal check, because the loop below indexes both lists by the drawn size.
        ASSERT_EQ(drawn.size(), c.line.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].x, c.line[i].x, 1e-4f);
            EXPECT_NEAR(drawn[i].y, c.line[i].y, 1e-4f);
        }
    }
}

TEST_F(LineFillTest, FillReachesOneAfterItsDurationAndAPathlessLineDrawsNothing) {
    fill->Fill(0.5f);
    Seconds(0.25);
    EXPECT_GT(fill->fillValue, 0);
    EXPECT_LT(fill->fillValue, 1);
    // 0.25 + 0.3 = 0.55 s, a little past the 0.5 s duration, so the value must have settled on
    // exactly 1.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(fill->fillValue, 1);
    fill->points.clear();
    EXPECT_TRUE(Drawn(0.5f).empty());
}

class PipeTest : public SensorScene {};

TEST_F(PipeTest, WithoutConnectorsItFiresOnItsFirstStepAndOnlyOnce) {
    // With no connectors there is nothing to wait for. The counter is attached before the first
    // step, as the event already fires in that one.
    Pipe& pipe = Object("Pipe", {0, 0}).AddComponent<Pipe>();
    int& fired = Counter(pipe.doneEvt);
    Steps(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(pipe.connectDone);
    Steps(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(PipeTest, AnUnconnectedJointKeepsItWaiting) {
    Rigidbody2D& elbow = Floater("Elbow");
    // The connector gets a joint but no catch points, so it can never connect and the pipe can
    // never finish.
    auto& connector = elbow.sceneObject().AddComponent<Connector>();
    connector.joint = &elbow.sceneObject().AddComponent<HingeJoint2D>();
    Pipe& pipe = Object("Pipe", {0, 0}).AddComponent<Pipe>();
    pipe.connectors = {&connector};
    int& fired = Counter(pipe.doneEvt);
    Steps(5);
    EXPECT_EQ(fired, 0);
}

TEST_F(PipeTest, PipeColSpansItsCapsuleToTheTarget) {
    SceneObject& from = Object("From", {1, 1});
    SceneObject& capsuleObject = Object("Capsule", {0, 0}, &from);
    auto& capsule = capsuleObject.AddComponent<CapsuleCollider2D>();
    capsule.SetSize({0.4f, 0.4f});
    auto& col = from.AddComponent<PipeCol>();  // no capCol: the first child's
    // From (1, 1) to (4, 5) is (3, 4), a distance of 5. The capsule's length is 5 plus its height
    // 0.4, its offset is half of 5, and its right axis is (3, 4) / 5 = (0.6, 0.8).
    col.target = &Object("To", {4, 5});
    Steps(1);
    EXPECT_EQ(col.capCol.get(), &capsule);
    EXPECT_NEAR(capsule.size().x, 5.4f, 1e-4f);
    EXPECT_NEAR(capsule.size().y, 0.4f, 1e-4f);
    EXPECT_NEAR(capsule.offset().x, 2.5f, 1e-4f);
    EXPECT_NEAR(capsuleObject.right().x, 0.6f, 1e-4f);
    EXPECT_NEAR(capsuleObject.right().y, 0.8f, 1e-4f);
}

class LineCreatorTest : public SensorScene {
protected:
    LineCreatorTest() {
        // The corners are children of the creator, whose own parent is the holder. The built chain
        // goes beside the creator under the holder, so it is not mixed in with the corners.
        for (Vec2 corner : {Vec2{0, 0}, Vec2{2, 0}, Vec2{2, 2}}) Object("Corner", corner, &creatorObject);
        creator.ssc = &holder.AddComponent<SpriteShape>();
    }
    SceneObject& holder = Object("Holder", {0, 0});
    SceneObject& creatorObject = Object("Creator", {0, 0}, &holder);
    LineCreator& creator = creatorObject.AddComponent<LineCreator>();
};

TEST_F(LineCreatorTest, BuildsAClosedChainOfRigidCapsuleLinksWithAnOutline) {
    creator.BuildObject();
    ASSERT_TRUE(creator.parent);
    EXPECT_EQ(creator.parent->name(), "jounts");
    EXPECT_EQ(creator.parent->parent(), &holder);
    ASSERT_EQ(creator.joints.size(), 3u);
    ASSERT_EQ(creator.parent->childCount(), 3u);
    // The third link runs from (2, 2) back to (0, 0): its length is the square root of 8 and its
    // direction -135 degrees.
    const float lengths[] = {2, 2, 2.828427f};
    const float angles[] = {0, 90, -135};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        SceneObject& link = *creator.parent->GetChild(c);
        EXPECT_EQ(link.name(), "hingeJoint (" + std::to_string(c) + ")");
        // Compared as a wrapped difference, so 225 degrees would pass for -135.
        EXPECT_NEAR(Mathf::DeltaAngle(link.rotation(), angles[c]), 0, 1e-3f);
        EXPECT_FLOAT_EQ(link.GetComponent<Rigidbody2D>()->mass(), LineCreator::kLinkMass);
        const HingeJoint2D& hinge = *creator.joints[c];
        EXPECT_TRUE(hinge.useLimits());
        // Limits of 0 to 0 leave the hinge no room to turn, which is what makes the chain rigid.
        EXPECT_EQ(hinge.limits().min, 0);
        EXPECT_EQ(hinge.limits().max, 0);
        const auto& capsule = *link.GetComponent<CapsuleCollider2D>();
        EXPECT_NEAR(capsule.size().x, lengths[c] + creator.thickness, 1e-4f);
        EXPECT_NEAR(capsule.offset().x, lengths[c] / 2, 1e-4f);
    }
    // Each link hangs on the one before; the first on the last, closing the chain.
    EXPECT_EQ(creator.joints[1]->connectedBody().get(), creator.parent->GetChild(0)->GetComponent<Rigidbody2D>());
    EXPECT_EQ(creator.joints[0]->connectedBody().get(), creator.parent->GetChild(2)->GetComponent<Rigidbody2D>());
    // The outline runs inside the links: the first corner moved down by half the thickness less the border.
    ASSERT_EQ(creator.ssc->pointCount(), 3);
    EXPECT_NEAR(creator.ssc->GetPoint(0).position.y, -(creator.thickness / 2 - creator.borderThickness), 1e-4f);
}

TEST_F(LineCreatorTest, BuildingAgainReplacesTheLinksAndTooFewPointsBuildNothing) {
    creator.BuildObject();
    const Ref<SceneObject> first = creator.parent;
    creator.BuildObject();
    // The reference turns null without a frame in between, so the old links are destroyed during
    // the second build, not at the end of a frame.
    EXPECT_FALSE(first);
    EXPECT_EQ(holder.childCount(), 2u);  // the creator and one "jounts"
    // Still three: the second build does not add the same corners to the list again.
    EXPECT_EQ(creator.points.size(), 3u);
    while (creatorObject.childCount() > 1) DestroyImmediate(*creatorObject.GetChild(0));
    // One corner is left, too few for a link. The parent and the joints of the previous build must
    // be cleared as well.
    creator.BuildObject();
    EXPECT_FALSE(creator.parent);
    EXPECT_TRUE(creator.joints.empty());
}

}  // namespace
}  // namespace sensortest
