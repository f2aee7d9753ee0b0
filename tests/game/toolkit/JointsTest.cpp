// The play-time joint components: breaking on force, snapping onto catch points, break reports
// and the reversing hinge motor.
#include <cmath>
#include <limits>

#include "SensorScene.h"
#include "game/toolkit/joints/BreakForce.h"
#include "game/toolkit/joints/Connector.h"
#include "game/toolkit/joints/JointBreakCheck.h"
#include "game/toolkit/joints/JointRotate.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/store/PlayerSettings.h"
#include "TempDir.h"
#include "presentation/sound/SoundManager.h"

namespace sensortest {
namespace {

/// A 1 kg box hanging from a hinge pinned to the world a unit above its centre, under gravity.
class HangingBox : public SensorScene {
protected:
    HangingBox() {
        box.SetMass(1);
        hinge.SetAnchor({0, 1});
        Steps(5);  // settled: the hinge carries the box's weight
    }

    Rigidbody2D& box = BoxBody("Box", {0, 0}, {0.5f, 0.5f});
    HingeJoint2D& hinge = box.sceneObject().AddComponent<HingeJoint2D>();
};

class BreakForceTest : public HangingBox {
protected:
    BreakForceTest() { watch.joint = &hinge; }

    BreakForce& watch = box.sceneObject().AddComponent<BreakForce>();
    int& breaks = Counter(watch.onBreakEvt);
};

TEST_F(BreakForceTest, BreaksWhenTheLastStepsForceReachesTheThresholdExactly) {
    struct Case {
        const char* name;
        float (*threshold)(float force);
        bool breaks;
    };
    const Case cases[] = {
        {"exactly the force", [](float f) { return f; }, true},
        {"just above it", [](float f) { return std::nextafter(f, std::numeric_limits<float>::infinity()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watch.broken = false;
        hinge.SetEnabled(true);
        hinge.SetConnectedBody(nullptr);
        Steps(3);
        const float force = hinge.reactionForce().Length();
        ASSERT_GT(force, 9.0f);  // about the box's weight
        watch.breakForce = c.threshold(force);
        Steps(1);  // the check reads the force of the step before
        EXPECT_EQ(watch.broken, c.breaks);
        EXPECT_EQ(hinge.enabled(), !c.breaks);
        watch.breakForce = Mathf::Infinity;
    }
    EXPECT_EQ(breaks, 1);
}

TEST_F(BreakForceTest, BreakingLetsGoOfTheConnectedBodyAndHappensOnlyOnce) {
    Rigidbody2D& holder = BoxBody("Holder", {0, 1}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    hinge.SetConnectedBody(&holder);
    Steps(2);
    watch.breakForce = 5;
    Steps(1);
    ASSERT_TRUE(watch.broken);
    EXPECT_EQ(hinge.connectedBody().get(), nullptr);
    EXPECT_FALSE(hinge.enabled());

    // Other logic puts the joint back: it carries the weight again, but nothing fires.
    hinge.SetConnectedBody(&holder);
    hinge.SetEnabled(true);
    Steps(10);
    EXPECT_TRUE(hinge.enabled());
    EXPECT_GT(hinge.reactionForce().Length(), watch.breakForce);
    EXPECT_EQ(breaks, 1);
}

/// A floating hook with a switched-off hinge at its tip, and catch points on a ring body.
class ConnectorTest : public SensorScene {
protected:
    ConnectorTest() {
        hinge.SetAnchor({0.5f, 0});  // the tip, half a unit right of the hook's centre
        hinge.SetEnabled(false);
        connector.joint = &hinge;
        connector.checkRadius = 0.3f;
    }
    /// A catch point on the ring at a world position.
    SceneObject& Point(const std::string& name, Vec2 world) {
        SceneObject& point = Object(name, world - ring.position(), &ring.sceneObject());
        connector.connectablePoints.emplace_back(point);
        return point;
    }

    Rigidbody2D& hook = Floater("Hook", 0, {0, 0});
    Rigidbody2D& ring = Floater("Ring", 0, {3, 3});
    HingeJoint2D& hinge = hook.sceneObject().AddComponent<HingeJoint2D>();
    Connector& connector = hook.sceneObject().AddComponent<Connector>();
    int& connects = Counter(connector.connectEvt);
    int& breaks = Counter(connector.breakEvt);
};

TEST_F(ConnectorTest, CatchPointsOutOfReachNeverConnect) {
    Point("Far", {0.5f + 0.31f, 0});
    Point("Farther", {-2, 0});
    Steps(20);
    EXPECT_FALSE(connector.connected());
    EXPECT_FALSE(hinge.enabled());
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(breaks, 0);
}

TEST_F(ConnectorTest, APointInReachConnectsTheHingeToTheNearestBodyAboveIt) {
    Point("Catch", {0.5f + 0.29f, 0});
    Steps(1);
    EXPECT_TRUE(connector.connected());
    EXPECT_EQ(connector.connectionRb.get(), &ring);
    EXPECT_EQ(hinge.connectedBody().get(), &ring);
    EXPECT_TRUE(hinge.enabled());
    EXPECT_EQ(connects, 1);
}

TEST_F(ConnectorTest, EveryPointInReachConnectsInTurnAndTheLastStays) {
    Point("First", {0.6f, 0});
    SceneObject& loose = Object("Loose point", {0.4f, 0});
    connector.connectablePoints.emplace_back(loose);
    Steps(1);
    EXPECT_EQ(connects, 2);
    EXPECT_TRUE(connector.connected());
    EXPECT_EQ(connector.connectionRb.get(), nullptr);  // no body above it: held to the world
    EXPECT_EQ(hinge.connectedBody().get(), nullptr);
    EXPECT_TRUE(hinge.enabled());
}

TEST_F(ConnectorTest, APullBeyondBreakForceBreaksItAndItCanSnapOnAgain) {
    Point("Catch", {0.5f, 0});
    connector.breakForce = 50;
    Steps(1);
    ASSERT_TRUE(connector.connected());
    Steps(10);
    EXPECT_TRUE(connector.connected());  // floating bodies pull nothing through it

    hook.AddForce({0, -400}, ForceMode2D::Impulse);
    Steps(1);  // the hinge holds against the kick
    Steps(1);  // and the check sees the force
    EXPECT_FALSE(connector.connected());
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(hinge.enabled());
    EXPECT_EQ(hinge.connectedBody().get(), nullptr);

    // Brought back to the point, it connects again on the next step and fires again.
    for (auto [body, at] : {std::pair{&hook, Vec2(0, 0)}, std::pair{&ring, Vec2(3, 3)}}) {
        body->SetPosition(at);
        body->SetRotation(0);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    Steps(1);
    EXPECT_TRUE(connector.connected());
    EXPECT_EQ(connects, 2);
    EXPECT_TRUE(hinge.enabled());
}

TEST_F(ConnectorTest, TheCatchPointTestedIsThePointTheHingePinsAtAnyScale) {
    struct Case {
        const char* name;
        Vec2 scale;
    };
    for (const Case& c : {Case{"scale 1", {1, 1}}, Case{"scale 2", {2, 2}}, Case{"mirrored", {-1, 1}}}) {
        SCOPED_TRACE(c.name);
        Rigidbody2D& arm = Floater("Arm", 0, {-3, 0});
        arm.sceneObject().SetLocalScale({c.scale.x, c.scale.y, 1});
        auto& pin = arm.sceneObject().AddComponent<HingeJoint2D>();
        pin.SetAnchor({0.5f, 0});
        pin.SetEnabled(false);
        auto& catcher = arm.sceneObject().AddComponent<Connector>();
        catcher.joint = &pin;
        catcher.checkRadius = 0.1f;
        const Vec2 tip = arm.sceneObject().TransformPoint(pin.anchor());
        catcher.connectablePoints.emplace_back(Object("Nail", tip));  // no body: held to the world
        Steps(1);
        ASSERT_TRUE(catcher.connected());
        arm.SetGravityScale(1);
        Seconds(1);  // hangs from the nail
        const Vec2 held = arm.sceneObject().TransformPoint(pin.anchor());
        EXPECT_NEAR(held.x, tip.x, 0.01f);
        EXPECT_NEAR(held.y, tip.y, 0.01f);
        Destroy(arm.sceneObject());
        Frames(1);
    }
}

TEST_F(ConnectorTest, ABreakWhileStillInReachReconnectsOnTheVeryNextStep) {
    Point("Catch", {0.5f, 0});
    connector.breakForce = 0;  // any force at all breaks it
    for (int step = 1; step <= 6; ++step) {
        Steps(1);
        SCOPED_TRACE(step);
        EXPECT_EQ(connector.connected(), step % 2 == 1);
        EXPECT_EQ(connects, (step + 1) / 2);
        EXPECT_EQ(breaks, step / 2);
    }
}

class JointBreakCheckTest : public HangingBox {
protected:
    JointBreakCheckTest() {
        PlayerSettings::SetCurrent(&settings);
        check.breakCallback.AddListener([this] { vibratedFirst = log.Contains(LogLevel::Info, "vibrate 30 ms"); });
    }
    ~JointBreakCheckTest() override { PlayerSettings::SetCurrent(nullptr); }

    testsupport::TempDir dir;
    PlayerSettings settings{dir.path() / "settings.db"};
    LogCapture log;
    SoundManager& sound = Object("Sound", {0, 0}).AddComponent<SoundManager>();
    JointBreakCheck& check = box.sceneObject().AddComponent<JointBreakCheck>();
    int& reports = Counter(check.breakCallback);
    bool vibratedFirst = false;
};

TEST_F(JointBreakCheckTest, AJointTheEngineBreaksBuzzesForThirtyMillisecondsThenReports) {
    Steps(2);
    EXPECT_EQ(reports, 0);
    hinge.SetBreakForce(1);
    Steps(1);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(vibratedFirst);
}

TEST_F(JointBreakCheckTest, WithVibrationOffItStillReports) {
    sound.SetVibration(false);
    hinge.SetBreakForce(1);
    Steps(1);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "vibrate 30 ms"));
}

/// A wheel on a motorised hinge to the world, turned back and forth.
class JointRotateTest : public SensorScene {
protected:
    JointRotateTest() {
        wheel.SetGravityScale(0);
        hinge.SetMotor({30, 500});
        rotate.delay = 1;
        rotate.duration = 2;
        rotate.motorSpeed = 90;
    }
    Rigidbody2D& wheel = CircleBody("Wheel", {0, 0}, 0.5f);
    HingeJoint2D& hinge = wheel.sceneObject().AddComponent<HingeJoint2D>();
    JointRotate& rotate = wheel.sceneObject().AddComponent<JointRotate>();
};

TEST_F(JointRotateTest, ReversesAtDelayPlusDurationAndThenEveryDuration) {
    Frames(1);  // the first start: the routine begins
    const double started = Time::time;
    EXPECT_EQ(rotate.joint.get(), &hinge);  // found on its own object
    EXPECT_FALSE(hinge.useMotor());         // as the joint was set up, until the first reversal
    std::vector<double> reversals;
    std::vector<float> speeds;
    float speed = hinge.motor().motorSpeed;
    while (Time::time - started < 8) {
        Frames(1);
        if (hinge.motor().motorSpeed == speed) continue;
        speed = hinge.motor().motorSpeed;
        reversals.push_back(Time::time - started);
        speeds.push_back(speed);
    }
    ASSERT_EQ(reversals.size(), 3u);
    const double expected[] = {3, 5, 7};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(reversals[i], expected[i], 1.5 / 60);
    EXPECT_EQ(speeds, (std::vector<float>{-90, 90, -90}));
    EXPECT_TRUE(hinge.useMotor());
    EXPECT_EQ(hinge.motor().maxMotorTorque, 500);  // the torque stays as configured
    EXPECT_EQ(rotate.rotateDir, -1);
}

TEST_F(JointRotateTest, ChangeDirAsAnEventTargetFlipsAtOnce) {
    rotate.ChangeDir();
    EXPECT_TRUE(hinge.useMotor());
    EXPECT_EQ(hinge.motor().motorSpeed, -90);
    rotate.ChangeDir();
    EXPECT_EQ(hinge.motor().motorSpeed, 90);
    EXPECT_EQ(rotate.motor, hinge.motor());
}

TEST_F(JointRotateTest, TheRoutineStopsWithItsObject) {
    Frames(1);
    wheel.sceneObject().SetActive(false);
    Seconds(4);
    wheel.sceneObject().SetActive(true);
    Seconds(4);
    EXPECT_EQ(hinge.motor().motorSpeed, 30);
    EXPECT_EQ(rotate.rotateDir, 1);
}

}  // namespace
}  // namespace sensortest
