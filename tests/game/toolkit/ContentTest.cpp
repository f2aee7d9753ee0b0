/*
 * Builds one JSON document holding the level logic components and checks that their fields arrive
 * in the C++ objects. The text is parsed, staged by the content system into a tree of scene
 * objects, and each component is then looked up by its type. References written as @id/Type must
 * end up pointing at the very component on the named object. At the end one event is invoked by
 * hand, which runs through the wired components without a frame or a step.
 */
#include <gtest/gtest.h>

#include "game/toolkit/sensors/ActiveCountSensor.h"
#include "game/toolkit/sensors/AreaKill.h"
#include "game/toolkit/sensors/AreaTrigger.h"
#include "game/toolkit/sensors/ChangeLayerSensor.h"
#include "game/toolkit/sensors/CountSensor.h"
#include "game/toolkit/sensors/DelayCall.h"
#include "game/toolkit/sensors/MoveSensor.h"
#include "game/toolkit/sensors/RotationSensor.h"
#include "game/toolkit/sensors/Sensor.h"
#include "game/toolkit/sensors/TimeChecker.h"
#include "game/toolkit/sensors/TriggerLayer.h"
#include "game/toolkit/sensors/TriggerTarget.h"
#include "game/toolkit/sensors/TriggerTargetExt.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace sensortest {
namespace {

using namespace engine;

// Every component of the toolkit's level logic under its content name, with its content fields.
constexpr const char* kLevelLogic = R"({"name": "Logic", "children": [
  {"name": "Item", "id": "item", "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}, {"type": "QUADEO"}]},
  {"name": "Watched", "id": "watched", "active": false},
  {"name": "Sensors", "id": "sensors", "components": [
    {"type": "Game.Sensors.Sensor", "layerMask": [3, 8], "startName": "Drop",
     "onTriggerEnter": [{"target": "@sensors/Game.CountSensor", "method": "Count"}],
     "onTriggerStay": [], "onTriggerExit": [], "onCollisionEnter": [], "onCollisionStay": [], "onCollisionExit": []},
    {"type": "Game.CountSensor", "target": 1,
     "onComplete": [{"target": "@sensors/TimeChecker", "method": "_check"}]},
    {"type": "Game.ActiveCountSensor", "target": 1, "gameObjects": ["@watched"], "onComplete": []},
    {"type": "Game.MoveSensor", "timeDelay": 1.5, "bias": 0.2, "onMove": [], "onStop": []},
    {"type": "Game.ChangeLayerSensor", "sourceLayer": 6, "destinationLayer": 12},
    {"type": "Game.DelayCall", "time": 2.5, "onComplete": []},
    {"type": "AreaTrigger", "collectAmount": 2, "triggerOnce": false, "enter": false, "stay": true, "exit": true,
     "triggerLM": [4], "ignores": ["@item/QUADEO"],
     "triggerCallback": [{"target": "@sensors/AreaTrigger", "method": "_changeQDLayer", "arg": 7},
                         {"target": "@sensors/AreaTrigger", "method": "_customQDCall"},
                         {"target": "@sensors/AreaTrigger", "method": "_draggerRelease"}],
     "triggerStaycallback": [], "triggerExitCallback": [], "collectDoneEvt": []},
    {"type": "AreaKill", "disableKill": true, "triggerLM": [4]},
    {"type": "TriggerLayer", "checkOnce": true, "triggerLM": [2], "triggerEvt": []},
    {"type": "TriggerTarget", "triggerOnce": true, "targets": ["@item/CircleCollider2D"], "triggerEnterEvt": []},
    {"type": "TriggerTargetExt", "triggerEnterOnce": true, "triggerExitOnce": true, "targets": ["@item/CircleCollider2D"],
     "triggerEnterEvt": [], "triggerExitEvt": []},
    {"type": "TimeChecker", "duration": 3}]},
  {"name": "Lid", "components": [{"type": "Rigidbody2D"},
    {"type": "Game.Sensors.RotationSensor", "checkOnStart": false, "above": 75, "below": -20,
     "onAbove": [], "onBelow": [], "isAbove": true}]}
]})";

// The runtime is declared first and so is destroyed last, after the document built in it.
TEST(LevelLogicContentTest, EveryComponentReadsItsFieldsUnderItsContentName) {
    Runtime runtime;
    runtime.AddModule<PhysicsWorld>();
    ContentSystem& content = ContentSystem::Install(runtime);
    // The file name is only a label here, as the text comes from kLevelLogic.
    ContentDocument document = content.BuildStaged(ContentJson::Parse(kLevelLogic, "logic.json"), "logic.json");
    // Objects are found by their names; the lower-case ids serve the @ references inside the JSON.
    SceneObject& sensors = *document.root->FindChild("Sensors");
    SceneObject& item = *document.root->FindChild("Item");

    auto& sensor = *sensors.GetComponent<Game::Sensors::Sensor>();
    // A layer list becomes a bit mask: [3, 8] gives 8 + 256 = 264.
    EXPECT_EQ(sensor.layerMask.value, (1u << 3) | (1u << 8));
    EXPECT_EQ(sensor.startName, "Drop");
    // An id without a component type refers to the object itself, and it resolves even though
    // Watched is inactive.
    EXPECT_EQ(sensors.GetComponent<Game::ActiveCountSensor>()->gameObjects.at(0).get(), document.root->FindChild("Watched"));
    // The comparison is exact, so the JSON number has to become the same float as the literal.
    EXPECT_EQ(sensors.GetComponent<Game::MoveSensor>()->bias, 0.2f);
    EXPECT_EQ(sensors.GetComponent<Game::ChangeLayerSensor>()->destinationLayer, 12);
    EXPECT_EQ(sensors.GetComponent<Game::DelayCall>()->time, 2.5f);
    auto& area = *sensors.GetComponent<AreaTrigger>();
    // This compares addresses: an equal component on another object would not do.
    EXPECT_EQ(area.ignores.at(0).get(), item.GetComponent<QUADEO>());
    // The calls are counted but not run here, so their methods and the argument 7 are not put to
    // use.
    EXPECT_EQ(area.triggerCallback.calls().size(), 3u);
    // Two of the flags are on and two off in the JSON, so a mix-up of enter and stay, for example,
    // would show.
    EXPECT_TRUE(area.stay && area.exit && !area.enter && !area.triggerOnce);
    EXPECT_TRUE(sensors.GetComponent<AreaKill>()->disableKill);
    EXPECT_TRUE(sensors.GetComponent<TriggerLayer>()->checkOnce);
    EXPECT_EQ(sensors.GetComponent<TriggerTarget>()->targets.at(0).get(), item.GetComponent<CircleCollider2D>());
    EXPECT_TRUE(sensors.GetComponent<TriggerTargetExt>()->triggerExitOnce);
    auto& rotation = *document.root->FindChild("Lid")->GetComponent<Game::Sensors::RotationSensor>();
    EXPECT_EQ(rotation.above, 75);
    // No frame has run and the lid has not turned, so the value comes from the JSON and not from
    // an angle check.
    EXPECT_TRUE(rotation.isAbove);

    // The wiring runs: the sensor's entry counts up, and reaching the target arms the timer.
    sensor.onTriggerEnter.Invoke();
    // One call takes the count from 0 to 1, which is the target in the JSON. onComplete therefore
    // fires inside the same Invoke and calls _check on the TimeChecker, so the flag on the next
    // line is already set.
    EXPECT_EQ(sensors.GetComponent<Game::CountSensor>()->count, 1);
    EXPECT_TRUE(sensors.GetComponent<TimeChecker>()->check);
}

}  // namespace
}  // namespace sensortest
