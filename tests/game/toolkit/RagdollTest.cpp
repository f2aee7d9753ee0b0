// The ragdoll parts: limb balance and its fading gain, the ground check that switches it, the
// shape keeping of a group of bodies, the procedural foot and the centre point.
#include <cmath>

#include "SensorScene.h"
#include "game/toolkit/ragdoll/BodyBalance.h"
#include "game/toolkit/ragdoll/BodyCorrect.h"
#include "game/toolkit/ragdoll/CenterPoint.h"
#include "game/toolkit/ragdoll/StandBody.h"
#include "game/toolkit/ragdoll/WalkStep.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/SpringJoint2D.h"

namespace sensortest {
namespace {

constexpr int kGroundLayer = 9;

TEST(BodyBalanceOffsetTest, WrapsTheErrorSoTheLimbTurnsBackTheShortWay) {
    struct Case {
        float angle, rest, offset;
    };
    const Case cases[] = {
        {190, 0, 170},    // past half a turn one way: back on round the other way
        {-190, 0, -170},  // and the other way
        {0, 190, -170},   // a rest angle that is not wrapped either
        {10, 0, -10},  {-10, 0, 10}, {350, 0, 10}, {725, 0, -5}, {0, 0, 0},
        {0, 180, 180},    // exactly half a turn counts as counter-clockwise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " from " << c.rest);
        EXPECT_NEAR(BodyBalance::Offset(c.angle, c.rest), c.offset, 1e-3f);
    }
}

class RagdollTest : public SensorScene {
protected:
    RagdollTest() { Physics2D::SetGravity({0, 0}); }

    /// A floating limb with a balance of the given gain; started, so its rest angle is taken.
    BodyBalance& Limb(const std::string& name, Vec2 at, float standForce) {
        Runtime::BuildScope scope(runtime);  // the gain is set before it wakes, as content sets it
        Rigidbody2D& rb = BoxBody(name, at, {0.4f, 1.2f});
        rb.SetGravityScale(0);
        rb.SetAngularDrag(0);
        auto& balance = rb.sceneObject().AddComponent<BodyBalance>();
        balance.standForce = standForce;
        return balance;
    }
    /// A character of one limb with a ground probe under it.
    StandBody& Character(BodyBalance& limb, Vec2 probe) {
        SceneObject& root = Object("Character", {0, 0});
        auto& stand = root.AddComponent<StandBody>();
        stand.standingLM = LayerMask::Of(kGroundLayer);
        stand.groundCheckPoints.emplace_back(&Object("Probe", probe));
        stand.bodyBalances.emplace_back(&limb);
        return stand;
    }
    void GroundAt(Vec2 at) { Ground(at, {4, 1}).sceneObject().SetLayer(kGroundLayer); }
};

TEST_F(RagdollTest, ALimbTurnedPastHalfATurnTurnsBackTheShortWay) {
    for (float tilt : {190.0f, -190.0f}) {
        SCOPED_TRACE(tilt);
        BodyBalance& limb = Limb("Limb", {tilt, 0}, 1);
        Frames(1);
        ASSERT_EQ(limb.restAngle, 0);
        limb.rb->SetRotation(tilt);
        Steps(1);
        EXPECT_NEAR(limb.angleOffset, tilt > 0 ? 170 : -170, 1e-3f);
        Steps(25);
        // It went on away from its tilt, round to the rest angle a full turn on.
        if (tilt > 0) EXPECT_GT(limb.rb->rotation(), 200);
        else EXPECT_LT(limb.rb->rotation(), -200);
        EXPECT_LT(std::abs(limb.angleOffset), 160);
    }
}

TEST_F(RagdollTest, ALiftedCharacterStopsBalancingAtOnceAndItsGainFadesOverTheSmoothing) {
    BodyBalance& limb = Limb("Limb", {0, 1}, 10);
    StandBody& stand = Character(limb, {0, 0.1f});
    GroundAt({0, -0.5f});
    Steps(2);
    ASSERT_TRUE(stand.standActive);
    ASSERT_TRUE(stand.balancing());
    EXPECT_EQ(limb.currentForce, 10);

    stand.groundCheckPoints[0]->SetPosition(Vec3(0, 5, 0));  // lifted clear of the ground
    Steps(1);
    EXPECT_FALSE(stand.balancing());
    EXPECT_EQ(limb.targetForce, 0);
    EXPECT_GT(limb.currentForce, 9.9f);  // not dropped at once
    // Critically damped towards 0 with a smooth time of 2 s: (1 + t) e^-t of the gain after t seconds.
    float last = limb.currentForce;
    for (float t : {1.0f, 2.0f, 4.0f}) {
        Seconds(t == 1 ? 1 : t / 2);
        SCOPED_TRACE(t);
        EXPECT_LT(limb.currentForce, last);
        EXPECT_NEAR(limb.currentForce, 10 * (1 + t) * std::exp(-t), 0.3f);
        last = limb.currentForce;
    }
    Seconds(10);
    EXPECT_NEAR(limb.currentForce, 0, 0.01f);

    stand.groundCheckPoints[0]->SetPosition(Vec3(0, 0.1f, 0));  // back down: balancing again
    Steps(1);
    EXPECT_TRUE(stand.balancing());
    EXPECT_EQ(limb.targetForce, 10);
}

TEST_F(RagdollTest, ProbesOnTheGroundNeverBalanceWhileTheLogicIsOff) {
    BodyBalance& limb = Limb("Limb", {0, 1}, 10);
    StandBody& stand = Character(limb, {0, 0.1f});
    GroundAt({0, -0.5f});
    Frames(1);
    stand.Active(false);
    Steps(50);
    EXPECT_FALSE(stand.balancing());
    EXPECT_EQ(limb.targetForce, 0);
    // Switching the object off and on again turns the logic back on.
    stand.sceneObject().SetActive(false);
    stand.sceneObject().SetActive(true);
    Steps(1);
    EXPECT_TRUE(stand.standActive);
    EXPECT_TRUE(stand.balancing());
    EXPECT_EQ(limb.targetForce, 10);
}

TEST_F(RagdollTest, SwitchedOffAndOnAgainWhileStandingHeBalancesAgainAtTheNextStep) {
    BodyBalance& limb = Limb("Limb", {0, 1}, 10);
    StandBody& stand = Character(limb, {0, 0.1f});
    GroundAt({0, -0.5f});
    Steps(2);
    ASSERT_TRUE(stand.balancing());
    for (bool byObject : {false, true}) {
        SCOPED_TRACE(byObject);
        if (byObject) {
            stand.sceneObject().SetActive(false);
        } else {
            stand.Active(false);
        }
        EXPECT_FALSE(stand.balancing());
        EXPECT_EQ(limb.targetForce, 0);
        if (byObject) {
            stand.sceneObject().SetActive(true);
        } else {
            stand.Active(true);
        }
        Steps(1);
        EXPECT_TRUE(stand.balancing());
        EXPECT_EQ(limb.targetForce, 10);
    }
}

TEST_F(RagdollTest, ReadyLetsGoOfTheAnchorAndMovesTheCharacterOntoTheReadyLayer) {
    BodyBalance& limb = Limb("Limb", {0, 1}, 10);
    StandBody& stand = Character(limb, {0, 0.1f});
    limb.sceneObject().SetParent(&stand.sceneObject());
    auto& anchor = limb.sceneObject().AddComponent<SpringJoint2D>();
    stand.anchorJoint = &anchor;
    int& readied = Counter(stand.readyEvt);
    Frames(1);
    stand.Ready();
    EXPECT_FALSE(anchor.enabled());
    EXPECT_EQ(stand.sceneObject().layer(), StandBody::kReadyLayer);
    EXPECT_EQ(limb.sceneObject().layer(), StandBody::kReadyLayer);
    EXPECT_EQ(readied, 1);
}

class BodyCorrectTest : public RagdollTest {
protected:
    /// Three floating bodies, each on a spring to a world point, and the correction over them.
    BodyCorrect& Formation() {
        auto& correct = Object("Formation", {0, 0}).AddComponent<BodyCorrect>();
        for (Vec2 at : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 2)}) {
            Rigidbody2D& rb = CircleBody("Body", at, 0.2f);
            rb.SetGravityScale(0);
            auto& spring = rb.sceneObject().AddComponent<SpringJoint2D>();
            spring.SetDistance(0.005f);
            spring.SetFrequency(3);
            correct.rbs.emplace_back(&rb);
        }
        Frames(1);
        return correct;
    }
};

TEST_F(BodyCorrectTest, AFormationTurnedRigidlyIsNotPulled) {
    BodyCorrect& correct = Formation();
    const Vec2 shift{3, -1};
    for (const auto& rb : correct.rbs) {
        rb->SetPosition(Mathf::Rotate(rb->position(), 30) + shift);
        rb->SetVelocity({0, 0});
    }
    std::vector<Vec2> placed;
    for (const auto& rb : correct.rbs) placed.push_back(rb->position());
    Steps(1);
    EXPECT_NEAR(correct.bodyAngle, -30 * Mathf::Deg2Rad, 1e-4f);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(correct.targetPositions[i].x, placed[i].x, 1e-4f);
        EXPECT_NEAR(correct.targetPositions[i].y, placed[i].y, 1e-4f);
        EXPECT_EQ(correct.joints[i]->connectedAnchor(), correct.targetPositions[i]);
        // Held where it is, up to the spring's own rest length.
        EXPECT_LE(Vec2::Distance(correct.rbs[i]->position(), placed[i]), correct.joints[i]->distance() + 1e-4f);
    }
}

TEST_F(BodyCorrectTest, ADentedFormationIsPulledBackIntoShape) {
    BodyCorrect& correct = Formation();
    Rigidbody2D& top = *correct.rbs[2];
    top.SetPosition({0, 1});  // squashed
    Steps(1);
    const Vec2 center = correct.center;
    EXPECT_NEAR(center.y, 1 / 3.0f, 1e-4f);
    EXPECT_GT(correct.targetPositions[2].y, 1.5f);  // pulled up
    Seconds(3);
    EXPECT_NEAR(Vec2::Distance(top.position(), correct.rbs[0]->position()), std::sqrt(5.0f), 0.1f);
}

class WalkStepTest : public RagdollTest {
protected:
    WalkStep& Walker() {
        SceneObject& hip = Object("Hip", {0, 0});
        foot = &Object("Foot", {0, 0});
        auto& step = hip.AddComponent<WalkStep>();
        step.stepMinRange = 1;
        step.stepMaxHeight = 0.5f;
        step.stepHeightAC = AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
        step.foot = foot;
        Frames(1);
        return step;
    }
    SceneObject* foot = nullptr;
};

TEST_F(WalkStepTest, AStepStartsAtTheMinimumRangeAndTheFootLandsWhereTheBodyWas) {
    WalkStep& step = Walker();
    SceneObject& hip = step.sceneObject();
    hip.SetPosition(Vec3(0.9f, 0, 0));
    Frames(1);
    EXPECT_FALSE(step.canStep);
    EXPECT_EQ(foot->position(), Vec3(0, 0, 0));

    hip.SetPosition(Vec3(1.1f, 0, 0));
    Frames(1);
    EXPECT_TRUE(step.canStep);
    EXPECT_EQ(step.stepFrom, Vec2(0, 0));
    EXPECT_NEAR(step.stepDist, 1.1f, 1e-5f);
    EXPECT_NEAR(step.oldVirtualPos.x, 1, 1e-5f);  // one whole step's length on
    EXPECT_GT(foot->position().y, 0);             // lifted on its arc
    float highest = 0;
    for (int i = 0; i < 120 && step.canStep; ++i) {
        Frames(1);
        highest = std::max(highest, foot->position().y);
    }
    EXPECT_FALSE(step.canStep);
    EXPECT_NEAR(highest, 0.5f, 0.05f);
    EXPECT_NEAR(foot->position().x, 1.1f, 1e-5f);
    EXPECT_NEAR(foot->position().y, 0, 1e-5f);
}

TEST_F(WalkStepTest, TheFootMovesAtLeastAStepsLengthPerSecondAndStepsUpwardForBothDirections) {
    WalkStep& step = Walker();
    step.sceneObject().SetPosition(Vec3(-1.5f, 0, 0));
    Frames(1);
    // The body moved 1.5 in one frame, so the foot went as fast: already at its end.
    EXPECT_GE(step.stepTime, 1);
    Frames(1);
    EXPECT_NEAR(foot->position().x, -1.5f, 1e-5f);
    // A slow walk to the left: the arc still rises.
    step.sceneObject().SetPosition(Vec3(-2.5f, 0, 0));
    Frames(1);
    const float before = step.stepTime;
    Frames(6);
    EXPECT_GT(foot->position().y, 0);
    EXPECT_NEAR(step.stepTime - before, 6 / 60.0f / step.stepDist, 0.02f);  // minVel: 1 per second
}

// A paused game has frames of no time, and a step length of 0 would divide by zero: the foot
// stays where it is, never at a position that is not a number.
TEST_F(WalkStepTest, PausedFramesAndAZeroStepLengthLeaveTheFootWhereItIs) {
    WalkStep& step = Walker();
    Time::timeScale = 0;
    step.sceneObject().SetPosition(Vec3(2, 0, 0));
    Frames(3);
    Time::timeScale = 1;
    EXPECT_FALSE(step.canStep);
    EXPECT_EQ(foot->position(), Vec3(0, 0, 0));
    Frames(1);  // time runs again: the step the pause held back starts
    EXPECT_TRUE(step.canStep);
    EXPECT_TRUE(std::isfinite(foot->position().x) && std::isfinite(foot->position().y));

    WalkStep& still = Walker();
    still.stepMinRange = 0;
    still.sceneObject().SetPosition(Vec3(3, 1, 0));
    Frames(5);
    EXPECT_FALSE(still.canStep);
    EXPECT_TRUE(std::isfinite(foot->position().x) && std::isfinite(foot->position().y));
}

TEST_F(RagdollTest, ChatterWaitsTwoToThreeAndAHalfSecondsBetweenClipsUntilSwitchedOff) {
    BodyBalance& limb = Limb("Limb", {0, 1}, 10);
    StandBody& stand = Character(limb, {0, 0.1f});  // no clips: chatter plays nothing
    Frames(1);
    stand.Exciting(true);
    EXPECT_TRUE(stand.exciting);
    EXPECT_GE(stand.exciteTime, StandBody::kExciteMin);
    EXPECT_LE(stand.exciteTime, StandBody::kExciteMax);
    const float first = stand.exciteTime;
    Seconds(first + 0.1);  // one chatter due: a new wait is drawn
    EXPECT_GT(stand.exciteTime, StandBody::kExciteMin - 0.2f);
    EXPECT_LE(stand.exciteTime, StandBody::kExciteMax);
    stand.Exciting(false);
    const float left = stand.exciteTime;
    Seconds(1);
    EXPECT_EQ(stand.exciteTime, left);  // the timer stands while switched off
}

TEST_F(RagdollTest, CenterPointFollowsTheAverageOfItsPoints) {
    auto& center = Object("Center", {0, 0}).AddComponent<CenterPoint>();
    SceneObject& a = Object("A", {0, 0});
    SceneObject& b = Object("B", {4, 2});
    center.points = {&a, &b};
    Frames(1);
    EXPECT_EQ(center.sceneObject().position(), Vec3(2, 1, 0));
    b.SetPosition(Vec3(2, -2, 4));
    Frames(1);
    EXPECT_EQ(center.sceneObject().position(), Vec3(1, -1, 2));
}

}  // namespace
}  // namespace sensortest
