// The authoring builds over a live physics world: which bodies Anchor, TubeJoint and
// HingeJointConnector join, and that building again replaces the last build's joints.
#include <algorithm>

#include "SensorScene.h"
#include "game/toolkit/joints/Anchor.h"
#include "game/toolkit/joints/HingeJointConnector.h"
#include "game/toolkit/joints/TubeJoint.h"
#include "platform/core/Log.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/SpringJoint2D.h"

namespace sensortest {
namespace {

// Each test starts from a kinematic post at the origin with an Anchor that searches layer 0 for up
// to two bodies. The member initialisers run in the order they are declared and before the
// constructor body, so log exists before any build, post exists before anchor is added to it, and
// the constructor can set fields on anchor.
class AnchorTest : public SensorScene {
protected:
    AnchorTest() {
        anchor.connectLM = LayerMask::Of(0);
        anchor.connectionCount = 2;
        anchor.frequency = 4;
    }
    std::vector<Rigidbody2D*> Connected() const {
        std::vector<Rigidbody2D*> bodies;
        // A null entry stands both for a joint that is gone and for a joint that holds no body, so
        // the list keeps the length and order of anchor.joints.
        for (const auto& joint : anchor.joints) bodies.push_back(joint ? joint->connectedBody().get() : nullptr);
        return bodies;
    }

    LogCapture log;  // the search lines of every build
    Rigidbody2D& post = CircleBody("Post", {0, 0}, 0.1f, RigidbodyType2D::Kinematic);
    Anchor& anchor = post.sceneObject().AddComponent<Anchor>();
};

// Near lies 0.5 away, Static's edge 0.55, Middle 1.1 and Far 1.5. With two connections allowed,
// the springs go to Near and Middle: Static is met between them but uses up no connection, and Far
// is left over as the third dynamic body. The log must name Static, which shows that the search
// met it and turned it down.
TEST_F(AnchorTest, JoinsTheNearestDynamicBodiesAndSkipsAStaticOneWithoutCountingIt) {
    post.sceneObject().SetLayer(3);  // its own collider is not searched
    Rigidbody2D& near = Floater("Near", 0, {0.5f, 0});
    CircleBody("Static", {0, 0.8f}, 0.25f, RigidbodyType2D::Static);
    Rigidbody2D& middle = Floater("Middle", 0, {-1.1f, 0});
    Floater("Far", 0, {0, -1.5f});
    Floater("Out of reach", 0, {2.5f, 0});
    anchor.BuildObject();

    // The order matters here: the joints are listed from the nearest body outwards.
    EXPECT_EQ(Connected(), (std::vector<Rigidbody2D*>{&near, &middle}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "(0.00, 0.00, 0.00) 2 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "4"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Static"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Out of reach"));
    for (const auto& joint : anchor.joints) {
        EXPECT_EQ(joint->dampingRatio(), 1);
        EXPECT_EQ(joint->frequency(), 4);
        EXPECT_TRUE(joint->autoConfigureDistance());
    }
    // Each spring's anchor sits on its body, in the anchor's own space.
    EXPECT_EQ(anchor.joints[0]->anchor(), Vec2(0.5f, 0));
    EXPECT_EQ(anchor.joints[1]->anchor(), Vec2(-1.1f, 0));
}

// The point to hold is (0.5, 0.2) in the world whatever the post's scale. In the post's own space
// it is (0.25, 0.1) at scale 2 and (-0.5, 0.2) when mirrored, so an offset that ignored the scale
// would miss the body's centre.
TEST_F(AnchorTest, EachSpringHoldsItsBodyByItsCentreOnAScaledOrMirroredAnchor) {
    for (Vec2 scale : {Vec2{1, 1}, Vec2{2, 2}, Vec2{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << scale.x << " x " << scale.y);
        post.sceneObject().SetLocalScale({scale.x, scale.y, 1});
        post.sceneObject().SetLayer(3);
        Rigidbody2D& near = Floater("Near", 0, {0.5f, 0.2f});
        anchor.connectionCount = 1;
        anchor.BuildObject();
        ASSERT_EQ(Connected(), (std::vector<Rigidbody2D*>{&near}));
        Steps(1);
        const Vec2 held = near.sceneObject().TransformPoint(anchor.joints[0]->connectedAnchor());
        EXPECT_NEAR(held.x, 0.5f, 1e-4f);
        EXPECT_NEAR(held.y, 0.2f, 1e-4f);
        // The body must be gone before the next pass, or two bodies would lie at the same spot and
        // the search could join the old one.
        DestroyImmediate(near.sceneObject());
    }
}

// No frame or step runs between the builds and the checks, so the old springs have to be destroyed
// within BuildObject itself and not at the end of a frame.
TEST_F(AnchorTest, BuildingAgainReplacesEveryOldSpringAtOnce) {
    post.sceneObject().SetLayer(3);
    Floater("Near", 0, {0.5f, 0});
    Floater("Middle", 0, {-1.1f, 0});
    auto& stray = post.sceneObject().AddComponent<SpringJoint2D>();  // made by hand: goes too
    Ref<SpringJoint2D> strayRef(stray);
    anchor.BuildObject();
    // This is a copy of the list, because the second build refills anchor.joints; the copied
    // references then show whether the old springs are gone.
    const auto first = anchor.joints;
    anchor.BuildObject();
    EXPECT_FALSE(strayRef);
    for (const auto& old : first) EXPECT_FALSE(old);
    EXPECT_EQ(post.sceneObject().GetComponents<SpringJoint2D>().size(), 2u);
    EXPECT_EQ(anchor.joints.size(), 2u);
}

// The post sits directly under Family, and Cousin and Trigger sit one level deeper under Group.
// With checkUncle on, Outsider is refused although it is nearer than Cousin, and Trigger is
// refused for its collider. With both filters off, all three are joined, and Trigger comes first
// at 0.3. The limit of three means that a missing body is due to a filter and not to the count.
TEST_F(AnchorTest, TriggersAndOutsidersOfTheFamilyAreSkipped) {
    post.sceneObject().SetLayer(3);
    anchor.connectionCount = 3;
    SceneObject& family = Object("Family", {0, 0});
    post.sceneObject().SetParent(&family);
    SceneObject& group = Object("Group", {0, 0}, &family);
    Rigidbody2D& cousin = Floater("Cousin", 0, {0.6f, 0});
    cousin.sceneObject().SetParent(&group);
    Rigidbody2D& trigger = Floater("Trigger", 0, {0.3f, 0});
    trigger.sceneObject().SetParent(&group);
    trigger.GetComponent<Collider>()->SetIsTrigger(true);
    Floater("Outsider", 0, {0.4f, 0});

    anchor.checkUncle = true;
    anchor.BuildObject();
    EXPECT_EQ(Connected(), (std::vector<Rigidbody2D*>{&cousin}));

    anchor.checkUncle = false;
    anchor.ignoreTrigger = false;
    anchor.BuildObject();
    EXPECT_EQ(anchor.joints.size(), 3u);
    EXPECT_EQ(Connected().front(), &trigger);
}

/// Ten links of a chain in a row along x, 0.6 apart, under one parent.
class TubeJointTest : public SensorScene {
protected:
    // The links are parented in order, so link i is also child i of the chain, and the tube's
    // distance in places can be read off the link numbers. Link 3 lies at x = 1.8.
    TubeJointTest() {
        for (int i = 0; i < 10; ++i) {
            Rigidbody2D& link = Floater("Link " + std::to_string(i), 0, {0.6f * i, 0});
            link.sceneObject().SetParent(&chain);
            links.push_back(&link);
        }
        tube = &links[3]->sceneObject().AddComponent<TubeJoint>();
        tube->connectLM = LayerMask::Of(0);
        tube->radius = 10;  // every link is in reach
    }
    Rigidbody2D* JoinedTo() const { return tube->joint ? tube->joint->connectedBody().get() : nullptr; }

    SceneObject& chain = Object("Chain", {0, 0});
    std::vector<Rigidbody2D*> links;
    TubeJoint* tube = nullptr;  // on link 3
};

// From link 3 the links more than three places away are 7, 8 and 9, and link 7 is the nearest of
// them at 2.4, while link 0 is only 1.8 away. With sameParent off, no link of the chain counts, so
// the second build must also remove the first one's spring.
TEST_F(TubeJointTest, InItsOwnChainOnlyLinksMoreThanDistanceIdAwayCount) {
    // Link 0 lies exactly three places away and nearer than link 7: it is not chosen.
    tube->sameParent = true;
    tube->BuildObject();
    ASSERT_TRUE(tube->joint);
    EXPECT_EQ(JoinedTo(), links[7]);
    EXPECT_EQ(tube->joint->dampingRatio(), 1);
    EXPECT_EQ(tube->joint->frequency(), 10);

    tube->sameParent = false;
    tube->BuildObject();
    EXPECT_FALSE(tube->joint);
    EXPECT_TRUE(links[3]->sceneObject().GetComponents<SpringJoint2D>().empty());
}

// The other link is 1 away. Links 2 and 4 are nearer at 0.6 but too close in the chain, and link 7
// is farther at 2.4.
TEST_F(TubeJointTest, AColliderUnderAnotherParentCountsHoweverNearItsIndex) {
    Rigidbody2D& other = Floater("Other chain's link", 0, {0.6f * 3, 1});
    tube->BuildObject();
    EXPECT_EQ(JoinedTo(), &other);
}

TEST_F(TubeJointTest, ASweepAlongTheUpAxisTakesTheFirstFarLinkItMeets) {
    // Turned to face +x, the sweep runs along the chain; links 4 to 6 are too near in the chain.
    links[3]->sceneObject().SetRotation(-90);
    tube->raycastScan = true;
    tube->radius = 4;
    tube->BuildObject();
    EXPECT_EQ(JoinedTo(), links[7]);

    tube->radius = 1.5f;  // the sweep ends before link 7
    tube->BuildObject();
    EXPECT_FALSE(tube->joint);
}

class HingeJointConnectorTest : public SensorScene {
protected:
    SceneObject& parts = Object("Parts", {0, 0});
    SceneObject& others = Object("Others", {0, 0});
    Rigidbody2D& self = Floater("Self", 0, {0, 0});
    HingeJointConnector& connector = self.sceneObject().AddComponent<HingeJointConnector>();
};

// Sibling and Beam are equally far from Self, so only the shared parent keeps Sibling out. Limits
// of 0 to 0 leave a hinge no room to turn, which makes it a weld.
TEST_F(HingeJointConnectorTest, WeldsToEveryCollidersBodyInReachButNeverToASibling) {
    self.sceneObject().SetParent(&parts);
    Floater("Sibling", 0, {0.5f, 0}).sceneObject().SetParent(&parts);
    Rigidbody2D& beam = Floater("Beam", 0, {-0.5f, 0});
    beam.sceneObject().SetParent(&others);
    BoxCollider2D& wall = Ground({0, 0.8f}, {1, 0.2f}, "Wall");
    wall.sceneObject().SetParent(&others);
    Floater("Out of reach", 0, {2, 0}).sceneObject().SetParent(&others);

    connector.BuildObject();
    ASSERT_EQ(connector.joints.size(), 2u);
    std::vector<Rigidbody2D*> bodies;
    for (const auto& hinge : connector.joints) {
        bodies.push_back(hinge->connectedBody().get());
        EXPECT_TRUE(hinge->useLimits());
        EXPECT_EQ(hinge->limits(), (JointAngleLimits2D{0, 0}));
    }
    // Both lists are sorted because the order in which the hinges are made is not part of what is
    // checked.
    std::sort(bodies.begin(), bodies.end());
    std::vector<Rigidbody2D*> expected{&beam, nullptr};  // the wall has no body: held to the world
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bodies, expected);
}

// The child's hinge is gone after the first build, so building clears the whole subtree first. One
// hinge after the second build shows that the builds do not pile up. The child has no collider and
// is no target for a weld itself.
TEST_F(HingeJointConnectorTest, ClearTakesEveryHingeOnItAndBelowIt) {
    self.sceneObject().SetParent(&parts);
    Floater("Beam", 0, {-0.5f, 0}).sceneObject().SetParent(&others);
    SceneObject& child = Object("Child", {0, 0}, &self.sceneObject());
    child.AddComponent<Rigidbody2D>();
    Ref<HingeJoint2D> below(child.AddComponent<HingeJoint2D>());
    connector.BuildObject();
    EXPECT_FALSE(below);
    connector.BuildObject();
    EXPECT_EQ(self.sceneObject().GetComponents<HingeJoint2D>().size(), 1u);
    connector.Clear();
    EXPECT_TRUE(connector.joints.empty());
    EXPECT_TRUE(self.sceneObject().GetComponents<HingeJoint2D>().empty());
}

}  // namespace
}  // namespace sensortest
