/*
 * Checks which events the sensor components fire in a running physics scene, and how often. A test
 * puts a component on the trigger area, the ground or a floating body, ties its events to counters
 * or a string, then teleports or turns bodies, with a physics step after each move. The reports
 * come out of those steps, so the expected counts follow from the steps taken. Where a loop runs
 * several cases in one scene, earlier objects stay in it, so some loops reset counters or switch
 * objects off.
 */
#include "SensorScene.h"
#include "game/toolkit/sensors/ChangeLayerSensor.h"
#include "game/toolkit/sensors/RotationSensor.h"
#include "game/toolkit/sensors/Sensor.h"
#include "game/toolkit/sensors/TriggerLayer.h"
#include "game/toolkit/sensors/TriggerTarget.h"
#include "game/toolkit/sensors/TriggerTargetExt.h"

namespace sensortest {
namespace {

using Game::Sensors::RotationSensor;
using Game::Sensors::Sensor;

class SensorTest : public SensorScene {};

// startName is a case-sensitive prefix, and an empty one lets any name through: "Drop 12" passes
// "Drop", while "ADrop" and "drop" do not. The layer must match as well, so "Drop" on layer 9
// stays silent even with no prefix set.
struct FilterCase {
    const char* otherName;
    int otherLayer;
    const char* startName;
    bool fires;
};

TEST_F(SensorTest, TriggerReportsPassTheLayerAndNameFilters) {
    const FilterCase cases[] = {
        {"Drop", 8, "", true},       {"Drop 12", 8, "Drop", true}, {"ADrop", 8, "Drop", false},
        {"drop", 8, "Drop", false},  {"Drop", 9, "", false},
    };
    Sensor& sensor = Area().AddComponent<Sensor>();
    sensor.layerMask = LayerMask::Of(8);
    int& entered = Counter(sensor.onTriggerEnter);
    int& stayed = Counter(sensor.onTriggerStay);
    int& left = Counter(sensor.onTriggerExit);
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.otherName);
        sensor.startName = c.startName;
        // The counters are references to the very ints the listeners raise, so this clears the
        // counts left by the previous case.
        entered = stayed = left = 0;
        Rigidbody2D& other = Floater(c.otherName, c.otherLayer);
        Place(other, kInside);
        Steps(2);
        Place(other, kOutside);
        EXPECT_EQ(entered, c.fires ? 1 : 0);
        // Of the four steps, the one that enters and the one that leaves add no stay; the two
        // between them do.
        EXPECT_EQ(stayed, c.fires ? 2 : 0);
        EXPECT_EQ(left, c.fires ? 1 : 0);
    }
}

TEST_F(SensorTest, ContactReportsLookAtTheOtherBodysObject) {
    BoxCollider2D& ground = Ground();
    Sensor& sensor = ground.sceneObject().AddComponent<Sensor>();
    sensor.layerMask = LayerMask::Of(8);
    sensor.startName = "Ball";
    int& entered = Counter(sensor.onCollisionEnter);
    int& stayed = Counter(sensor.onCollisionStay);
    // The touching collider is a child on another layer and name; its body's object is what counts.
    SceneObject& ball = Object("Ball", {0, 0.5f});
    ball.SetLayer(8);
    ball.AddComponent<Rigidbody2D>();
    SceneObject& shell = Object("Shell", {0, 0}, &ball);
    // Layer 3 is outside the mask and "Shell" lacks the prefix, so a sensor that looked at the
    // collider's own object would report nothing.
    shell.SetLayer(3);
    shell.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    Steps(30);
    EXPECT_EQ(entered, 1);
    EXPECT_GT(stayed, 10);
}

struct RotationCase {
    const char* name;
    float created;                 // degrees
    std::vector<float> turns;      // angles set one physics step apart
    std::string reports;           // "A" for onAbove, "B" for onBelow, in order
};

TEST_F(SensorTest, RotationReportsFireOncePerCrossing) {
    // The limits are left at their defaults: 190 counts as above, -190 as below, 180 and -180 as
    // neither. A side is reported again only after the other one has been. In "below and back",
    // 200 gives A, -190 gives B, -170 and -200 add nothing, and 190 gives A again.
    const RotationCase cases[] = {
        {"starts above, swings near the threshold", 200, {170, 190, 170, 190}, "A"},
        {"below and back", 200, {-190, -170, -200, 190}, "ABA"},
        {"never past either", 0, {179, -179, 180, -180}, ""},
        {"not wrapped", 0, {540}, "A"},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody2D& body = Floater(c.name, 0, {0, 5});
        body.SetRotation(c.created);
        auto& sensor = body.sceneObject().AddComponent<RotationSensor>();
        std::string reports;
        sensor.onAbove.AddListener([&] { reports += 'A'; });
        sensor.onBelow.AddListener([&] { reports += 'B'; });
        Frames(1);
        for (float angle : c.turns) {
            body.SetRotation(angle);
            body.SetAngularVelocity(0);
            Steps(1);
        }
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(sensor.isAbove, !reports.empty() && reports.back() == 'A');
        EXPECT_EQ(sensor.isBelow, !reports.empty() && reports.back() == 'B');
        // The listeners refer to this pass's string, which ends here, and the next body is created
        // at the same spot, so this sensor and body must be out of play.
        body.sceneObject().SetActive(false);
    }
}

TEST_F(SensorTest, TheStartCheckRunsBeforeAnyPhysicsStep) {
    for (bool checkOnStart : {true, false}) {
        Rigidbody2D& body = Floater(checkOnStart ? "Checked" : "Unchecked");
        body.SetRotation(200);
        auto& sensor = body.sceneObject().AddComponent<RotationSensor>();
        sensor.checkOnStart = checkOnStart;
        int& above = Counter(sensor.onAbove);
        Time::timeScale = 0;  // no fixed step in this frame
        Frames(1);
        Time::timeScale = 1;
        EXPECT_EQ(above, checkOnStart ? 1 : 0);
        // The first real step makes up for a skipped start check, and must not repeat the report
        // of one that ran.
        Steps(1);
        EXPECT_EQ(above, 1);
    }
}

TEST_F(SensorTest, ARotationSensorWithoutABodyIsReportedAndChecksNothing) {
    // Capturing starts before the component exists, so the error is caught whenever it is logged.
    LogCapture log;
    SceneObject& lid = Object("Lid", {0, 0});
    auto& sensor = lid.AddComponent<RotationSensor>();
    sensor.below = 10;  // any angle would be below it
    int& below = Counter(sensor.onBelow);
    Steps(2);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Game::Sensors::RotationSensor on Lid: needs a Rigidbody2D on its object; it checks nothing"));
}

TEST_F(SensorTest, ChangeLayerMovesOnlyAnEnteringObjectOnTheSourceLayer) {
    auto& changer = Area().AddComponent<Game::ChangeLayerSensor>();
    changer.sourceLayer = 6;
    changer.destinationLayer = 12;
    Rigidbody2D& match = Floater("Match", 6);
    // On the source layer too, so it would show if the change were passed down to children.
    SceneObject& child = Object("Child", {0, 0}, &match.sceneObject());
    child.SetLayer(6);
    Rigidbody2D& other = Floater("Other", 7);
    Place(match, kInside);
    Place(other, kInside);
    EXPECT_EQ(match.sceneObject().layer(), 12);
    EXPECT_EQ(child.layer(), 6);
    EXPECT_EQ(other.sceneObject().layer(), 7);
}

TEST_F(SensorTest, TriggerLayerFiresForMatchingLayersOnceWhenAsked) {
    for (bool checkOnce : {false, true}) {
        SCOPED_TRACE(checkOnce ? "once" : "every time");
        auto& trigger = Area(checkOnce ? "Once" : "Every").AddComponent<TriggerLayer>();
        trigger.checkOnce = checkOnce;
        trigger.triggerLM = LayerMask::Of(8);
        int& fired = Counter(trigger.triggerEvt);
        Rigidbody2D& a = Floater(checkOnce ? "A1" : "A2", 8);
        Rigidbody2D& off = Floater(checkOnce ? "Off1" : "Off2", 9);
        // The non-matching body goes first: it must not use up the single shot. The two visits of
        // the matching one then give 2 events, or 1 with checkOnce.
        for (Rigidbody2D* rb : {&off, &a, &a}) {
            Place(*rb, kInside);
            Place(*rb, kOutside);
        }
        EXPECT_EQ(fired, checkOnce ? 1 : 2);
        EXPECT_EQ(trigger.wasChecked, checkOnce);
        // Both areas lie at the origin, so the first must be off before the second is tested.
        trigger.sceneObject().SetActive(false);
    }
}

TEST_F(SensorTest, TargetTriggersCompareTheCollidersThemselves) {
    auto& target = Area().AddComponent<TriggerTarget>();
    auto& ext = target.sceneObject().AddComponent<TriggerTargetExt>();
    Rigidbody2D& key = Floater("Key");
    // A second collider of the same body, on a child: not a target.
    SceneObject& ring = Object("Ring", {0, 0}, &key.sceneObject());
    ring.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    Rigidbody2D& stranger = Floater("Stranger");
    target.targets = {nullptr, key.GetComponent<CircleCollider2D>()};
    ext.targets = target.targets;
    ext.triggerExitOnce = true;
    int& entered = Counter(target.triggerEnterEvt);
    int& extEntered = Counter(ext.triggerEnterEvt);
    int& extLeft = Counter(ext.triggerExitEvt);
    // Two visits by the key give two enters on both components, but one exit on ext, whose once
    // setting covers exits alone. The null entry, the ring and the stranger must add nothing.
    for (int visit = 0; visit < 2; ++visit) {
        Place(key, kInside);
        Place(key, kOutside);
        Place(stranger, kInside);
        Place(stranger, kOutside);
    }
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(extEntered, 2);
    EXPECT_EQ(extLeft, 1);
    EXPECT_TRUE(ext.firstEntertTriggered && ext.firstExitTriggered && target.firstTriggered);

    // The earlier visits have already set firstTriggered, even with this option off, so switching
    // it on now silences the very next visit.
    target.triggerOnce = true;
    Place(key, kInside);
    EXPECT_EQ(entered, 2);
}

}  // namespace
}  // namespace sensortest
