/*
 * Hangs, swings and drives bodies on spring, hinge and slider joints and compares the motion and
 * reaction forces with values worked out by hand. A joint component can exist without a Box2D
 * joint: while it is switched off, lacks a body, has lost its connected body or has no dynamic
 * body to move, box2dJoint() is null or nothing is built. Tests therefore change a setting, run
 * steps, and then look at the joint. Most count time in physics steps of 0.02 s, so 50 steps make
 * one second.
 */
#include "PhysicsTestScene.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/SliderJoint2D.h"
#include "platform/physics/SpringJoint2D.h"

using namespace physicstest;

namespace {

// The helpers return the joint, and tests reach the body through attachedRigidbody(). They run no
// steps, so a test can still change settings before the joint first acts.
class JointTest : public PhysicsTest {
protected:
    /// A 1 kg block hanging 1 m below a world anchor at the origin on a spring.
    SpringJoint2D& HangingSpring(float frequency, float damping) {
        Rigidbody2D& block = BoxBody("block", {0, -1}, {0.2f, 0.2f});
        block.SetAngularDrag(0);
        auto& spring = block.sceneObject().AddComponent<SpringJoint2D>();
        spring.SetConnectedAnchor({0, 0});
        spring.SetFrequency(frequency);
        spring.SetDampingRatio(damping);
        return spring;
    }
    /// A 2 m bar hinged at its left end to the world at the origin.
    HingeJoint2D& Bar() {
        Rigidbody2D& bar = BoxBody("bar", {1, 0}, {2, 0.1f});
        auto& hinge = bar.sceneObject().AddComponent<HingeJoint2D>();
        // The anchor is in the bar's own space: the centre is at x = 1 and the bar is 2 m long, so
        // -1 lands on the world origin.
        hinge.SetAnchor({-1, 0});
        return hinge;
    }
};

TEST_F(JointTest, SpringHoldingOneKilogramSettlesAtItsWeight) {
    SpringJoint2D& spring = HangingSpring(2, 0.7f);
    Seconds(5);
    EXPECT_NEAR(spring.reactionForce().y, 9.81f, 0.01f);
    EXPECT_NEAR(spring.reactionForce().x, 0, 1e-3f);
    EXPECT_NEAR(spring.distance(), 1, 1e-5f);  // auto-configured when built
    // At rest the spring force equals the weight, so the stretch is g / ω² for any mass. At 2 Hz,
    // ω is 12.57 and ω² about 157.9, which gives 0.062 m and a block near y = -1.062.
    const float stretch = 9.81f / std::pow(2 * Mathf::PI * 2, 2.0f);
    EXPECT_NEAR(spring.attachedRigidbody()->position().y, -1 - stretch, 2e-3f);
}

TEST_F(JointTest, ASwitchedOffJointReportsNoForceUntilItActsAgain) {
    SpringJoint2D& spring = HangingSpring(2, 0.7f);
    Seconds(1);
    ASSERT_GT(spring.reactionForce().Length(), 5);
    spring.SetEnabled(false);
    EXPECT_EQ(spring.reactionForce(), Vec2{});
    EXPECT_EQ(spring.reactionTorque(), 0);
    spring.SetEnabled(true);
    EXPECT_EQ(spring.reactionForce(), Vec2{});  // nothing until the next step has run
    Seconds(1);
    EXPECT_GT(spring.reactionForce().Length(), 5);
}

class SpringFrequencyTest : public JointTest, public ::testing::WithParamInterface<float> {};

// With no damping the block bounces for 4 s, and its velocity changes sign twice a period.
// Measuring from the first reversal to the last spreads the 0.02 s rounding over many half
// periods; at 2 Hz a reversal comes about every 12.5 steps.
TEST_P(SpringFrequencyTest, OscillatesAtTheSetFrequency) {
    const float frequency = GetParam();
    SpringJoint2D& spring = HangingSpring(frequency, 0);
    Rigidbody2D& block = *spring.attachedRigidbody();
    std::vector<int64_t> reversals;  // steps at which the velocity changed sign
    float previous = 0;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        const float v = block.velocity().y;
        // The first pass has no earlier velocity to compare with, so the starting 0 must not count
        // as a reversal.
        if (i > 0 && (v > 0) != (previous > 0)) reversals.push_back(i);
        previous = v;
    }
    ASSERT_GE(reversals.size(), 4u);
    // N reversals enclose N - 1 half periods; dividing by 2 below turns them into full periods.
    const float halfPeriods = static_cast<float>(reversals.size() - 1);
    const float seconds = static_cast<float>(reversals.back() - reversals.front()) * 0.02f;
    EXPECT_NEAR(halfPeriods / 2 / seconds, frequency, frequency * 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Hertz, SpringFrequencyTest, ::testing::Values(1.0f, 2.0f, 3.0f));

TEST_F(JointTest, SpringAtZeroFrequencyIsRigidAndStiffnessFollowsTheSettingsAndMass) {
    SpringJoint2D& spring = HangingSpring(0, 0);
    Rigidbody2D& block = *spring.attachedRigidbody();
    // At 3 m/s the block rises about 0.46 m, so it stays below the pivot and its distance from the
    // origin should remain 1.
    block.SetVelocity({3, 0});  // swings as a pendulum on a rod
    Seconds(2);
    EXPECT_NEAR(block.position().Length(), 1, 0.005f);

    // The same pointer is read after each change below, so new settings must reach the existing
    // Box2D joint rather than a rebuilt one.
    auto* joint = static_cast<b2DistanceJoint*>(spring.box2dJoint());
    spring.SetFrequency(1);
    const float k = joint->GetStiffness();
    EXPECT_NEAR(k, std::pow(2 * Mathf::PI, 2.0f), 1e-3f);  // m ω² for 1 kg
    spring.SetFrequency(2);
    EXPECT_NEAR(joint->GetStiffness(), 4 * k, 1e-2f);
    // Stiffness grows with mass and with the square of frequency: 3 kg at 2 Hz gives 3 * 4 = 12
    // times the first value, about 474. A frequency change shows at once, while the mass change is
    // read after a step.
    block.SetMass(3);
    Steps(1);
    EXPECT_NEAR(joint->GetStiffness(), 12 * k, 5e-2f);
}

struct HingeLimitCase {
    const char* name;
    bool useLimits;
    JointAngleLimits2D limits;
    float restAngle;  // degrees, or below -80 when free
};

class HingeLimitTest : public JointTest, public ::testing::WithParamInterface<HingeLimitCase> {};

TEST_P(HingeLimitTest, BarFallingOnAHingeStopsAtTheLimit) {
    const HingeLimitCase& c = GetParam();
    HingeJoint2D& hinge = Bar();
    hinge.SetUseLimits(c.useLimits);
    hinge.SetLimits(c.limits);
    Rigidbody2D& bar = *hinge.attachedRigidbody();
    // Drag makes the swing die out, so the bar is at rest on its limit after the 3 s below.
    bar.SetAngularDrag(2);
    float lowest = 0;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        // The lowest angle is kept because the final one would hide a bar that broke through its
        // limit and came back.
        lowest = std::min(lowest, hinge.jointAngle());
    }
    // With limits the bar must settle within 1 degree of the stop and never pass it by 2. The free
    // bar is judged by its lowest point alone, and its restAngle is not read.
    if (c.useLimits) {
        EXPECT_NEAR(hinge.jointAngle(), c.restAngle, 1);
        EXPECT_GT(lowest, c.restAngle - 2);
    } else {
        EXPECT_LT(lowest, -80);
    }
    // The pinned end stays at the pivot.
    EXPECT_NEAR(bar.sceneObject().TransformPoint({-1, 0}).Length(), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Limits, HingeLimitTest,
                         ::testing::Values(HingeLimitCase{"Free", false, {-45, 45}, 0},
                                           HingeLimitCase{"FortyFive", true, {-45, 45}, -45},
                                           HingeLimitCase{"Ten", true, {-10, 90}, -10}),
                         [](const auto& info) { return std::string(info.param.name); });

class HingeMotorTest : public JointTest, public ::testing::WithParamInterface<float> {};

// Fifty steps are one second, so the angle in degrees should equal the speed in degrees per
// second. Gravity is off to keep the bar's weight from loading the motor. The -180 case also shows
// that neither angle wraps round to +180.
TEST_P(HingeMotorTest, MotorTurnsAtItsSpeed) {
    const float speed = GetParam();
    HingeJoint2D& hinge = Bar();
    hinge.attachedRigidbody()->SetGravityScale(0);
    hinge.SetUseMotor(true);
    hinge.SetMotor({speed, 1000});
    Steps(50);
    EXPECT_NEAR(hinge.jointSpeed(), speed, 0.5f);
    EXPECT_NEAR(hinge.jointAngle(), speed, 2);
    EXPECT_NEAR(hinge.attachedRigidbody()->rotation(), speed, 2);
}

INSTANTIATE_TEST_SUITE_P(DegreesPerSecond, HingeMotorTest, ::testing::Values(90.0f, -180.0f));

// The weight of 1 kg acts 1 m from the pivot, nearly ten times the torque the motor may use, so
// the bar falls although the motor drives upwards.
TEST_F(JointTest, WeakMotorCannotLiftTheBar) {
    HingeJoint2D& hinge = Bar();
    hinge.SetUseMotor(true);
    hinge.SetMotor({90, 1});  // the bar's weight needs about 9.81 N·m
    Seconds(1);
    EXPECT_LT(hinge.jointAngle(), -30);
}

TEST_F(JointTest, SliderStopsAtItsLimitsAndItsMotorDrives) {
    Rigidbody2D& lift = BoxBody("lift", {0, 0}, {0.5f, 0.5f});
    auto& rail = lift.sceneObject().AddComponent<SliderJoint2D>();
    // The rail points straight up, so translation equals height and gravity pulls the lift to the
    // lower limit.
    rail.SetAngle(90);
    rail.SetUseLimits(true);
    rail.SetLimits({-1, 0.5f});
    lift.SetAngularVelocity(90);
    Seconds(2);
    EXPECT_NEAR(rail.jointTranslation(), -1, 0.01f);
    EXPECT_NEAR(lift.position().y, -1, 0.01f);
    EXPECT_NEAR(lift.position().x, 0, 1e-3f);
    EXPECT_NEAR(lift.rotation(), 0, 0.1f);  // a slider does not let it turn

    rail.SetUseMotor(true);
    rail.SetMotor({2, 100});
    // Half a second at 2 m/s carries the lift from -1 to about 0, still short of the upper limit
    // at 0.5, so the speed can be read while it moves.
    Steps(25);
    EXPECT_NEAR(rail.jointSpeed(), 2, 0.05f);
    Seconds(2);
    EXPECT_NEAR(rail.jointTranslation(), 0.5f, 0.01f);
}

struct BreakCase {
    const char* name;
    float breakForce;
    bool breaks;
};

class JointBreakTest : public JointTest, public ::testing::WithParamInterface<BreakCase> {};

// Breaking destroys the joint component. The Ref turns null when that happens, while the plain
// reference would dangle, so hinge is used again only where the joint held.
TEST_P(JointBreakTest, JointPastItsBreakForceIsGoneAfterTheStepAndReportedOnce) {
    const BreakCase& c = GetParam();
    // A 1 kg block hanging from a hinge at its top: the hinge carries 9.81 N from the first step.
    Rigidbody2D& block = BoxBody("block", {0, -0.5f}, {0.2f, 1});
    auto& hinge = block.sceneObject().AddComponent<HingeJoint2D>();
    hinge.SetAnchor({0, 0.5f});
    hinge.SetBreakForce(c.breakForce);
    auto& rec = block.sceneObject().AddComponent<EventRecorder>();
    Ref<HingeJoint2D> ref(hinge);
    Steps(1);
    EXPECT_EQ(ref == nullptr, c.breaks);
    EXPECT_EQ(rec.Count("JointBreak"), c.breaks ? 1 : 0);
    if (!c.breaks) {
        EXPECT_NEAR(hinge.reactionForce().y, 9.81f, 0.05f);
    }
    // A further second shows that the break is not reported again. A freed block is then far below
    // -2, while a held one stays near -0.5.
    Seconds(1);
    EXPECT_EQ(rec.Count("JointBreak"), c.breaks ? 1 : 0);
    EXPECT_EQ(block.position().y < -2, c.breaks);  // a broken joint lets it fall
}

INSTANTIATE_TEST_SUITE_P(Forces, JointBreakTest,
                         ::testing::Values(BreakCase{"Weak", 5, true}, BreakCase{"Strong", 50, false},
                                           BreakCase{"Unbreakable", Mathf::Infinity, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The motor turns the bar to the stop at 10 degrees within a few steps and then pushes against it
// with up to 200, twice the break torque. With gravity off, the load comes from the motor.
TEST_F(JointTest, BreakTorqueBreaksAMotorAgainstAStop) {
    HingeJoint2D& hinge = Bar();
    hinge.attachedRigidbody()->SetGravityScale(0);
    hinge.SetUseLimits(true);
    hinge.SetLimits({0, 10});
    hinge.SetUseMotor(true);
    hinge.SetMotor({360, 200});
    hinge.SetBreakTorque(100);
    auto& rec = hinge.sceneObject().AddComponent<EventRecorder>();
    Seconds(1);
    EXPECT_EQ(rec.Count("JointBreak"), 1);
}

TEST_F(JointTest, SwitchingAJointOffAndOnRestoresIt) {
    HingeJoint2D& hinge = Bar();
    Rigidbody2D& bar = *hinge.attachedRigidbody();
    Seconds(0.5);
    hinge.SetEnabled(false);
    EXPECT_EQ(hinge.box2dJoint(), nullptr);
    Seconds(0.5);
    EXPECT_GT(bar.sceneObject().TransformPoint({-1, 0}).Length(), 0.5f);  // fell away from the pivot
    hinge.SetEnabled(true);
    Steps(1);
    EXPECT_NE(hinge.box2dJoint(), nullptr);
    Seconds(2);
    EXPECT_NEAR(bar.sceneObject().TransformPoint({-1, 0}).Length(), 0, 0.01f);  // pulled back onto it
    // The connected anchor must survive the switch; taking it afresh from the fallen bar would pin
    // the bar where it was.
    EXPECT_EQ(hinge.connectedAnchor(), Vec2(0, 0));
}

TEST_F(JointTest, AnchorsArePointsOfTheirObjectsWithScaleAndMirroringIncluded) {
    struct Case {
        const char* name;
        Vec2 scale;
    };
    for (const Case& c : {Case{"scale 1", {1, 1}}, Case{"scale 2", {2, 2}}, Case{"mirrored", {-1, 1}}}) {
        SCOPED_TRACE(c.name);
        Rigidbody2D& post = BoxBody("post", {0, 2}, {0.2f, 0.2f}, RigidbodyType2D::Static);
        post.sceneObject().SetLocalScale({c.scale.x, c.scale.y, 1});
        Rigidbody2D& block = BoxBody("block", {0, 0}, {0.4f, 0.4f});
        block.sceneObject().SetLocalScale({c.scale.x, c.scale.y, 1});
        block.SetAngularVelocity(90);  // swings, so a wrong pivot shows
        auto& hinge = block.sceneObject().AddComponent<HingeJoint2D>();
        hinge.SetAnchor({0.3f, 0.5f});
        hinge.SetConnectedBody(&post);
        // Taken before any step, while the block is unrotated at the origin: the anchor (0.3, 0.5)
        // gives (0.6, 1) at scale 2 and (-0.3, 0.5) when mirrored.
        const Vec2 pivot = block.sceneObject().TransformPoint(hinge.anchor());
        Seconds(1);
        const Vec2 onBlock = block.sceneObject().TransformPoint(hinge.anchor());
        // The test never sets the connected anchor, so the joint has to work it out in the post's
        // scaled or mirrored space. The post does not move, which allows a tighter tolerance than
        // for the swinging block.
        const Vec2 onPost = post.sceneObject().TransformPoint(hinge.connectedAnchor());
        EXPECT_NEAR(onBlock.x, pivot.x, 0.01f);
        EXPECT_NEAR(onBlock.y, pivot.y, 0.01f);
        EXPECT_NEAR(onPost.x, pivot.x, 1e-4f);
        EXPECT_NEAR(onPost.y, pivot.y, 1e-4f);
        // Both objects go before the next case, which builds its own at the same places.
        Destroy(post.sceneObject());
        Destroy(block.sceneObject());
        Frames(1);
    }
}

TEST_F(JointTest, JointSurvivesItsConnectedBodyBeingDestroyed) {
    Rigidbody2D& top = BoxBody("top", {0, 0}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    Rigidbody2D& bob = BoxBody("bob", {0, -1}, {0.2f, 0.2f});
    auto& rope = bob.sceneObject().AddComponent<SpringJoint2D>();
    // Zero frequency makes the spring a rigid rod, so the bob hangs exactly 1 m below the top.
    rope.SetFrequency(0);
    rope.SetConnectedBody(&top);
    rope.SetConnectedAnchor({0, 0});
    Seconds(0.5);
    EXPECT_NEAR(bob.position().y, -1, 1e-3f);
    Destroy(top.sceneObject());
    Seconds(0.5);
    EXPECT_EQ(rope.box2dJoint(), nullptr);
    EXPECT_EQ(rope.connectedBody(), nullptr);
    // Half a second of free fall covers about 1.2 m, which takes the bob from -1 to about -2.2.
    EXPECT_LT(bob.position().y, -1.5f);  // not held to the world instead

    Rigidbody2D& hook = BoxBody("hook", {3, 0}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    // The component outlived its Box2D joint, and a new connected body is enough to have one built
    // again.
    rope.SetConnectedBody(&hook);
    Steps(1);
    EXPECT_NE(rope.box2dJoint(), nullptr);
}

TEST_F(JointTest, JoinedBodiesCollideOnlyWhenAsked) {
    for (bool collide : {false, true}) {
        Rigidbody2D& a = BoxBody("a", {0, 0}, {1, 1}, RigidbodyType2D::Static);
        // The two boxes overlap by half a metre from the start, so a contact begins at once if the
        // joint allows it. Gravity is off so that nothing else moves them.
        Rigidbody2D& b = BoxBody("b", {0.5f, 0}, {1, 1});
        b.SetGravityScale(0);
        auto& hinge = b.sceneObject().AddComponent<HingeJoint2D>();
        hinge.SetConnectedBody(&a);
        hinge.SetEnableCollision(collide);
        auto& rec = b.sceneObject().AddComponent<EventRecorder>();
        Steps(3);
        EXPECT_EQ(rec.Count("CollisionEnter"), collide ? 1 : 0) << collide;
        Destroy(a.sceneObject());
        Destroy(b.sceneObject());
        Frames(1);
    }
}

TEST_F(JointTest, AJointWithoutABodyIsReportedOnce) {
    LogCapture log;
    Object("orphan", {0, 0}).AddComponent<HingeJoint2D>();
    Steps(3);
    // Comparing the whole log after three steps catches both a repeated message and an unrelated
    // one.
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{{LogLevel::Error, "engine::HingeJoint2D on orphan needs a Rigidbody2D on its object"}}));
}

}  // namespace

namespace {

// Box2D's distance joint between two bodies that are not dynamic makes their positions NaN.
TEST_F(PhysicsTest, AJointBetweenTwoBodiesThatAreNotDynamicWaitsUntilOneIs) {
    // The spring has no connected body and so hangs from the static world; with a kinematic body
    // at the other end, neither side is dynamic.
    Rigidbody2D& held = BoxBody("held", {1, 1}, {0.2f, 0.2f}, RigidbodyType2D::Kinematic);
    auto& spring = held.sceneObject().AddComponent<SpringJoint2D>();
    spring.SetDistance(0.005f);
    Frames(10);
    EXPECT_EQ(spring.box2dJoint(), nullptr);
    // NaN equals nothing, so this also fails if the position has been spoilt.
    EXPECT_EQ(held.position(), (Vec2{1, 1}));
    held.SetBodyType(RigidbodyType2D::Dynamic);
    Frames(10);
    EXPECT_NE(spring.box2dJoint(), nullptr);
    EXPECT_FALSE(std::isnan(held.position().x));
    held.SetBodyType(RigidbodyType2D::Kinematic);
    // Two frames last 0.033 s, enough for at least one physics step to take the joint away again.
    Frames(2);
    EXPECT_EQ(spring.box2dJoint(), nullptr);
}

}  // namespace
