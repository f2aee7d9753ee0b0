// The springs of soft rings: the stiffness rule, which siblings baking joins, what clearing
// spares, and the ring skin's build of every connector below it.
#include "PhysicsTestScene.h"
#include "game/toolkit/softbody/SoftSurfaceCircle.h"
#include "game/toolkit/softbody/SpringConnector.h"
#include "platform/physics/SpringJoint2D.h"

namespace {

using namespace engine;

// Hangs circle bodies with connectors under one ring object and checks the springs made between
// them. Creating joints records the rest distance to each joined sibling, and every physics step
// then sets each spring's frequency from how far its length has moved from that rest. Entries of
// `joints` and `restDists` belong together by index. Gravity is off for the linked bodies, so only
// springs, contacts and the tests themselves move them.
class SpringConnectorTest : public physicstest::PhysicsTest {
protected:
    /// A circle body of the ring under `ring` at a local position, with a connector.
    SpringConnector& Link(const std::string& name, Vec2 at, SceneObject& parent) {
        SceneObject& o = Object(name, at, &parent);
        o.AddComponent<Rigidbody2D>().SetGravityScale(0);
        o.AddComponent<CircleCollider2D>().SetRadius(0.2f);
        return o.AddComponent<SpringConnector>();
    }
    static std::vector<std::string> Joined(const SpringConnector& c) {
        std::vector<std::string> names;
        for (const auto& joint : c.joints) names.push_back(joint->connectedBody()->name());
        return names;
    }

    SceneObject& ring = Object("Ring", {0, 0});
};

TEST_F(SpringConnectorTest, FrequencyStiffensWithTheDeviationAndStaysAtItsBoundPastChangeMax) {
    auto& c = Link("A", {0, 0}, ring);  // frequency 3, changeMax 1, maxFrequency 15
    struct Case {
        float distance;
        float frequency;
    };
    // The rule is 3 / (1 - deviation)^3 with a changeMax of 1. At 2.2 the deviation is 0.2, giving
    // 3 / 0.512 = 5.86; at 1.5 and 2.5 it is 0.5, giving 24, cut to 15. At 3 the divisor is zero,
    // and at 3.5 and 0.5 it is negative, so these need the bound as well.
    for (const Case& k : {Case{2, 3}, Case{2.2f, 3 / (0.8f * 0.8f * 0.8f)}, Case{1.5f, 15}, Case{2.5f, 15}, Case{3, 15},
                          Case{3.5f, 15}, Case{0.5f, 15}}) {
        SCOPED_TRACE(k.distance);
        EXPECT_NEAR(c.FrequencyAt(k.distance, 2), k.frequency, 1e-4f);
    }
}

TEST_F(SpringConnectorTest, EveryStepSetsEachSpringsFrequencyFromItsStretch) {
    auto& a = Link("A", {0, 0}, ring);
    Link("B", {1, 0}, ring);
    a.createJoints();
    ASSERT_EQ(a.restDists, std::vector<float>{1});
    Steps(1);
    EXPECT_NEAR(a.joints[0]->frequency(), 3, 1e-3f);
    a.joints[0]->connectedBody()->SetPosition({1.5f, 0});  // half of changeMax: 3 / 0.125 = 24, capped
    Steps(1);
    EXPECT_FLOAT_EQ(a.joints[0]->frequency(), 15);
    // A stretch of about 2 would give 3 / (1 - 2)^3 = -3 without the bound.
    a.joints[0]->connectedBody()->SetPosition({3, 0});  // past changeMax: kept at the bound, not negative
    Steps(1);
    EXPECT_FLOAT_EQ(a.joints[0]->frequency(), 15);
}

TEST_F(SpringConnectorTest, BakingJoinsSiblingsInReachAtTheirDistance) {
    auto& a = Link("A", {0, 0}, ring);
    Link("Near", {1, 0}, ring);
    // About 1.2 away, with its circle's near edge at about 1.0, so still in reach.
    Link("Diagonal", {0.8f, 0.9f}, ring);
    Link("Far", {1.6f, 0}, ring);  // its circle reaches 1.4: out of reach
    SceneObject& other = Object("Other ring", {0, 0});
    // Nearer to A than any sibling, but under another parent, so distance alone must not join it.
    Link("Stranger", {0, 0.5f}, other);
    a.BuildObject();

    auto names = Joined(a);
    // Sorted because the order in which siblings are found is not part of what is tested.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Diagonal", "Near"}));
    ASSERT_EQ(a.restDists.size(), 2u);
    for (size_t i = 0; i < a.joints.size(); ++i) {
        const SpringJoint2D& joint = *a.joints[i];
        EXPECT_NEAR(a.restDists[i], Vec2::Distance({0, 0}, joint.connectedBody()->position()), 1e-5f);
        EXPECT_EQ(joint.frequency(), 3);
        EXPECT_EQ(joint.dampingRatio(), 1);
        // If the joint configured its own distance, the baked rest length would not hold.
        EXPECT_FALSE(joint.autoConfigureDistance());
        EXPECT_FLOAT_EQ(joint.distance(), a.restDists[i]);
        // The spring ends at the sibling's centre, which keeps its length comparable with the
        // centre distance in restDists.
        EXPECT_EQ(joint.connectedAnchor(), (Vec2{0, 0}));
    }
}

TEST_F(SpringConnectorTest, ClearingDestroysEverySpringBelowButTheFirstWhenAsked) {
    auto& a = Link("A", {0, 0}, ring);
    Link("B", {1, 0}, ring);
    Link("C", {0, 1}, ring);
    a.createJoints();
    // A Ref turns false once its component is destroyed, which is how the check after Clear tells
    // that this spring survived.
    const Ref<SpringJoint2D> first(a.sceneObject().GetComponents<SpringJoint2D>().front());
    a.ignoreFirstJoint = true;
    a.Clear();
    EXPECT_TRUE(a.joints.empty());
    EXPECT_TRUE(first);
    EXPECT_EQ(a.sceneObject().GetComponents<SpringJoint2D>().size(), 1u);
    a.ignoreFirstJoint = false;
    // The list is already empty here, so the spared spring can only be found through the object's
    // components.
    a.Clear();
    EXPECT_TRUE(a.sceneObject().GetComponents<SpringJoint2D>().empty());
}

TEST_F(SpringConnectorTest, RingBuildTakesEveryCircleAndRebuildsEveryConnector) {
    auto& skin = ring.AddComponent<SoftSurfaceCircle>();
    auto& a = Link("A", {0, 0}, ring);
    auto& b = Link("B", {1, 0}, ring);
    auto& c = Link("C", {0.5f, -0.8f}, ring);
    skin.Build();
    // Each connector has to clear its old springs first, or a second build would leave four on
    // each object.
    skin.Build();  // again: the same springs, none left over
    ASSERT_EQ(skin.points.size(), 3u);
    EXPECT_EQ(skin.points[1].get(), b.GetComponent<CircleCollider2D>());
    // The three bodies lie 1, 0.94 and 0.94 apart, all in reach, so each joins the other two.
    // Counting components as well as list entries reveals springs that were dropped from the list
    // but not destroyed.
    for (SpringConnector* link : {&a, &b, &c}) {
        EXPECT_EQ(link->joints.size(), 2u);
        EXPECT_EQ(link->sceneObject().GetComponents<SpringJoint2D>().size(), 2u);
    }
}

}  // namespace
