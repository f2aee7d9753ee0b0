/*
 * Checks how a Rigidbody2D moves under gravity, forces, drag, constraints and direct moves, and
 * how its settings survive type changes and inactivity. A test makes bodies through the base
 * fixture, changes them, runs a number of fixed steps of 0.02 s and compares the result with a
 * value from Box2D's step formulas. Forces that must act for longer go through FixedStepper, which
 * applies them again before each step. Tables drive the cases for force modes, frozen axes and
 * continuous collision.
 */
#include "PhysicsTestScene.h"

using namespace physicstest;

namespace {

/// Calls a function in every FixedUpdate, before the physics step.
class FixedStepper : public Behaviour {
public:
    // An empty function is skipped. Those set below capture the test's locals by reference, so
    // they are valid only while that test body runs.
    std::function<void()> step;
    void FixedUpdate() override {
        if (step) step();
    }
};

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderGravityAndItsObjectFollows) {
    Rigidbody2D& rb = CircleBody("ball", {0, 10}, 0.5f);
    Steps(50);  // one second
    // Box2D's semi-implicit Euler: v = -g t exactly, y drops g h² n(n+1)/2.
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-4f);
    // With h = 0.02 and n = 50 the drop is 9.81 * 0.0004 * 1275, about 5.003 m, against 4.905 m
    // for the exact parabola.
    EXPECT_NEAR(rb.position().y, 10 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-4f);
    EXPECT_EQ(rb.sceneObject().position().xy(), rb.position());
}

TEST_F(RigidbodyTest, RotationIsNotWrappedAfterOneAndAHalfTurns) {
    Rigidbody2D& rb = BoxBody("wheel", {0, 0}, {1, 1});
    rb.SetGravityScale(0);
    // Angular drag would slow the spin, and the wheel would fall short of 540 degrees.
    rb.SetAngularDrag(0);
    rb.SetAngularVelocity(90);  // degrees/s: 540 degrees in 6 s
    Steps(300);
    EXPECT_NEAR(rb.rotation(), 540, 0.05f);
    EXPECT_NEAR(rb.sceneObject().rotation(), 540, 0.05f);
    EXPECT_NEAR(rb.angularVelocity(), 90, 1e-3f);
}

struct ForceCase {
    const char* name;
    ForceMode2D mode;
    Vec2 force;
    Vec2 expectedVelocity;  // after one step, 2 kg, no gravity
};

class ForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, ChangesVelocityByForceOverMass) {
    const ForceCase& c = GetParam();
    Rigidbody2D& rb = BoxBody("crate", {0, 0}, {1, 1});
    rb.SetGravityScale(0);
    rb.SetMass(2);
    Steps(1);
    rb.AddForce(c.force, c.mode);
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedVelocity.x, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, c.expectedVelocity.y, 1e-5f);
}

// A force acts over the step: 10 / 2 * 0.02 = 0.1 m/s. An impulse is not scaled by time: 10 / 2 =
// 5 and -4 / 2 = -2.
INSTANTIATE_TEST_SUITE_P(Modes, ForceTest,
                         ::testing::Values(ForceCase{"Force", ForceMode2D::Force, {10, 0}, {0.1f, 0}},
                                           ForceCase{"Impulse", ForceMode2D::Impulse, {10, -4}, {5, -2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ForceOffCentreAndTorqueTurnTheBody) {
    Rigidbody2D& pushed = BoxBody("pushed", {0, 0}, {1, 1});
    Rigidbody2D& twisted = BoxBody("twisted", {5, 0}, {1, 1});
    for (Rigidbody2D* rb : {&pushed, &twisted}) rb->SetGravityScale(0);
    Steps(1);
    pushed.AddForceAtPosition({0, 10}, {0.5f, 0});  // up at the right edge: counter-clockwise
    // A pure torque turns the body and leaves its linear velocity alone, unlike the push at the
    // edge, which changes both.
    twisted.AddTorque(-3, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_GT(pushed.angularVelocity(), 0);
    EXPECT_GT(pushed.velocity().y, 0);
    EXPECT_LT(twisted.angularVelocity(), 0);
    EXPECT_NEAR(twisted.velocity().x, 0, 1e-6f);
}

TEST_F(RigidbodyTest, MassIsOneKilogramUnlessItComesFromTheShapes) {
    Rigidbody2D& rb = BoxBody("slab", {0, 0}, {2, 1});
    Steps(1);
    // The slab's area of 2 does not count until auto mass is on; then its mass is 2 * 1 * 3 = 6
    // kg.
    EXPECT_FLOAT_EQ(rb.mass(), 1);
    rb.sceneObject().GetComponent<BoxCollider2D>()->SetDensity(3);
    rb.SetUseAutoMass(true);
    Steps(1);
    EXPECT_NEAR(rb.mass(), 6, 1e-5f);
    const float autoInertia = rb.inertia();
    // A mass set by hand switches auto mass off and scales the inertia along with it, here by 12 /
    // 6 = 2. A mass of zero is refused with an exception.
    rb.SetMass(12);
    EXPECT_FLOAT_EQ(rb.mass(), 12);
    EXPECT_FALSE(rb.useAutoMass());
    EXPECT_NEAR(rb.inertia(), autoInertia * 2, 1e-4f);  // the same shape, twice as heavy
    EXPECT_THROW(rb.SetMass(0), std::invalid_argument);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheShapesUntilSet) {
    SceneObject& o = Object("hammer", {1, 1});
    auto& rb = o.AddComponent<Rigidbody2D>();
    auto& head = o.AddComponent<BoxCollider2D>();
    head.SetOffset({0.5f, 0});
    Steps(1);
    // This centre is local to the object: 0.5 here is 1 + 0.5 = 1.5 in the world.
    EXPECT_NEAR(rb.centerOfMass().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rb.worldCenterOfMass().x, 1.5f, 1e-5f);
    rb.SetCenterOfMass({-1, 0});
    EXPECT_NEAR(rb.centerOfMass().x, -1, 1e-5f);
    head.SetOffset({0.25f, 0});  // a rebuilt shape keeps the chosen centre
    Steps(1);
    EXPECT_NEAR(rb.centerOfMass().x, -1, 1e-5f);
    rb.ResetCenterOfMass();
    // The reset works without a step and takes the centre from the present offset of 0.25, not
    // from the 0.5 in use before the centre was set.
    EXPECT_NEAR(rb.centerOfMass().x, 0.25f, 1e-5f);
}

TEST_F(RigidbodyTest, DragDampsVelocityAsBox2DDoes) {
    Rigidbody2D& rb = CircleBody("puck", {0, 0}, 0.5f);
    rb.SetGravityScale(0);
    rb.SetDrag(5);
    rb.SetVelocity({2, 0});
    Steps(1);
    // Drag divides the speed by 1 + h * drag, so one step leaves 2 / 1.1, about 1.818 m/s.
    EXPECT_NEAR(rb.velocity().x, 2 / (1 + 0.02f * 5), 1e-5f);
}

TEST_F(RigidbodyTest, BodyTypeCanChangeWhileRunning) {
    Rigidbody2D& rb = CircleBody("ball", {0, 5}, 0.5f, RigidbodyType2D::Static);
    Steps(10);
    EXPECT_FLOAT_EQ(rb.position().y, 5);
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    // Ten steps of fall come to 9.81 * 0.0004 * 55, about 0.22 m, which puts y near 4.78.
    Steps(10);
    EXPECT_LT(rb.position().y, 4.9f);
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    // Sets both components, so the fall speed gained while dynamic is replaced and y holds still.
    rb.SetVelocity({1, 0});
    const Vec2 before = rb.position();
    Steps(10);  // kinematic: its own velocity, no gravity
    EXPECT_NEAR(rb.position().x - before.x, 0.2f, 1e-4f);
    EXPECT_NEAR(rb.position().y, before.y, 1e-5f);
    rb.SetBodyType(RigidbodyType2D::Static);
    // Turning static clears the velocity at once, with no step in between.
    EXPECT_EQ(rb.velocity(), Vec2(0, 0));
    const Vec2 parked = rb.position();
    Steps(5);
    EXPECT_EQ(rb.position(), parked);
}

struct ConstraintCase {
    const char* name;
    uint32_t constraints;
    bool holdsX, holdsY, holdsAngle;
};

class ConstraintTest : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(ConstraintTest, FrozenAxesHoldUnderForceGravityAndContact) {
    const ConstraintCase& c = GetParam();
    // A ramp below pushes sideways and turns whatever lands on it.
    auto& ramp = Ground({0, -2}, {10, 0.5f});
    ramp.sceneObject().SetRotation(-30);
    Rigidbody2D& rb = BoxBody("crate", {1, 2}, {0.5f, 0.5f});
    rb.SetConstraints(c.constraints);
    auto& push = rb.sceneObject().AddComponent<FixedStepper>();
    // Box2D uses up a force in one step, so both are given again before each one. The push goes
    // left and the torque counter-clockwise.
    push.step = [&] {
        rb.AddForce({-15, 0});
        rb.AddTorque(2);
    };
    Steps(100);
    const Vec2 p = rb.position();
    // A free axis has to move clearly, so a constraint that freezes too much fails as well as one
    // that freezes too little.
    if (c.holdsX) EXPECT_NEAR(p.x, 1, 1e-3f); else EXPECT_LT(p.x, 0.5f);
    if (c.holdsY) EXPECT_NEAR(p.y, 2, 1e-3f); else EXPECT_LT(p.y, 1);
    if (c.holdsAngle) EXPECT_FLOAT_EQ(rb.rotation(), 0); else EXPECT_GT(std::fabs(rb.rotation()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ConstraintTest,
    ::testing::Values(ConstraintCase{"None", kConstraintsNone, false, false, false},
                      ConstraintCase{"FreezeX", kFreezePositionX, true, false, false},
                      ConstraintCase{"FreezeY", kFreezePositionY, false, true, false},
                      ConstraintCase{"FreezeRotation", kFreezeRotation, false, false, true},
                      ConstraintCase{"FreezePosition", kFreezePosition, true, true, false},
                      ConstraintCase{"FreezeAll", kFreezeAll, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, FrozenAxisFollowsATeleport) {
    Rigidbody2D& rb = CircleBody("bead", {0, 0}, 0.25f);
    rb.SetConstraints(kFreezePositionX);
    Steps(5);
    // The frozen axis must take 3 as its new place and not pull the body back to 0, while y stays
    // free to fall.
    rb.SetPosition({3, 0});
    Steps(20);
    EXPECT_NEAR(rb.position().x, 3, 1e-4f);
    EXPECT_LT(rb.position().y, -0.5f);
}

TEST_F(RigidbodyTest, MovePositionArrivesInOneStepForKinematicAndDynamicBodies) {
    for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        Rigidbody2D& rb = BoxBody("mover", {0, 0}, {0.5f, 0.5f}, type);
        rb.SetDrag(1);
        Steps(1);
        // By now the dynamic body has gained one step of fall speed and the kinematic one has
        // none. The same y speed has to be there after the move, so the step that carries the move
        // adds no fall speed either.
        const Vec2 velocity = rb.velocity();
        rb.MovePosition({0.3f, 0.1f});
        rb.MoveRotation(30);
        Steps(1);
        EXPECT_NEAR(rb.position().x, 0.3f, 1e-4f);
        EXPECT_NEAR(rb.position().y, 0.1f, 1e-4f);
        EXPECT_NEAR(rb.rotation(), 30, 1e-3f);
        EXPECT_NEAR(rb.velocity().y, velocity.y, 1e-5f);  // the move's velocity is not kept
        // The next body starts in the same place, so this one has to be gone first.
        Destroy(rb.sceneObject());
        Frames(1);
    }
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesADynamicBody) {
    Ground();
    Rigidbody2D& crate = BoxBody("crate", {0, 0.25f}, {0.5f, 0.5f});
    Rigidbody2D& pusher = BoxBody("pusher", {-1, 0.3f}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    auto& drive = pusher.sceneObject().AddComponent<FixedStepper>();
    // The target is worked out anew from the current position: 150 steps of 0.02 m take the pusher
    // from -1 to 2.
    drive.step = [&] { pusher.MovePosition(pusher.position() + Vec2{0.02f, 0}); };  // 1 m/s
    Steps(150);
    EXPECT_NEAR(pusher.position().x, 2, 1e-3f);
    // The crate was shoved ahead and stays in front of the pusher's face.
    EXPECT_GT(crate.position().x, pusher.position().x + 0.45f);
    EXPECT_GT(crate.position().x, 1.5f);
}

TEST_F(RigidbodyTest, RestingBodiesFallAsleepAndWakeWhenAsked) {
    Ground();
    Rigidbody2D& sleeper = BoxBody("sleeper", {0, 0.25f}, {0.5f, 0.5f});
    Rigidbody2D& insomniac = BoxBody("insomniac", {3, 0.25f}, {0.5f, 0.5f});
    insomniac.SetSleepingAllowed(false);
    Seconds(3);
    EXPECT_TRUE(sleeper.IsSleeping());
    EXPECT_TRUE(insomniac.IsAwake());
    sleeper.WakeUp();
    EXPECT_TRUE(sleeper.IsAwake());
    // A body that may not sleep is awake again after the next step, even when told to sleep.
    insomniac.Sleep();
    Steps(1);
    EXPECT_TRUE(insomniac.IsAwake());
}

TEST_F(RigidbodyTest, SettingsMadeWhileInactiveApplyWhenTheBodyIsBuilt) {
    SceneObject& o = Object("ball", {0, 0});
    o.SetActive(false);
    auto& rb = o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>();
    rb.SetVelocity({3, 0});
    rb.SetGravityScale(0);
    // No Box2D body exists while the object is inactive, so the component itself has to hold the
    // velocity and gravity scale until one is built.
    EXPECT_EQ(rb.box2dBody(), nullptr);
    o.SetActive(true);
    Steps(10);
    // 3 m/s over 10 steps of 0.02 s makes 0.6 m.
    EXPECT_NEAR(rb.position().x, 0.6f, 1e-4f);
    o.SetActive(false);  // keeps its velocity for the next time
    o.SetActive(true);
    EXPECT_NEAR(rb.velocity().x, 3, 1e-5f);
}

TEST_F(RigidbodyTest, ABodyNeedsAPhysicsWorld) {
    // A runtime of its own, without the physics world the fixture provides. The lack is reported
    // by one log line, not by an exception.
    Runtime bare;
    SceneObject& o = bare.CreateObject("lonely");
    LogCapture log;
    o.AddComponent<Rigidbody2D>();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("no PhysicsWorld"), std::string::npos);
}

}  // namespace

namespace {

struct ContinuousCase {
    const char* name;
    bool continuous;
    bool stopped;
};

class ContinuousCollisionTest : public PhysicsTest, public ::testing::WithParamInterface<ContinuousCase> {};

TEST_P(ContinuousCollisionTest, FastSmallBodyCrossesAThinWallOnlyWithoutIt) {
    EXPECT_FALSE(world.continuousCollision());  // off unless asked for
    world.SetContinuousCollision(GetParam().continuous);
    // The wall reaches 0.025 to either side of 0 and the first step takes the shot from -1.1 to
    // 0.7, so a check of the end positions alone finds no contact.
    Ground({0, 0}, {0.05f, 4}, "wall");
    Rigidbody2D& shot = CircleBody("shot", {-1.1f, 0}, 0.05f);
    shot.SetGravityScale(0);
    shot.SetVelocity({90, 0});  // 1.8 m a step
    Steps(3);
    EXPECT_EQ(shot.position().x < 0, GetParam().stopped);
}

INSTANTIATE_TEST_SUITE_P(Modes, ContinuousCollisionTest,
                         ::testing::Values(ContinuousCase{"Discrete", false, false}, ContinuousCase{"Continuous", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, WorldStepsWithTheDefaultsAndGravityCanChange) {
    EXPECT_EQ(world.gravity(), Vec2(0, -9.81f));
    EXPECT_EQ(world.velocityIterations(), 8);
    EXPECT_EQ(world.positionIterations(), 3);
    Rigidbody2D& rb = CircleBody("ball", {0, 0}, 0.5f);
    // Gravity changes after the body was made, so it has to reach existing bodies. It replaces the
    // old pull and is not added to it, which is why the y speed stays 0.
    world.SetGravity({2, 0});
    Steps(50);
    EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0, 1e-6f);
}

}  // namespace
