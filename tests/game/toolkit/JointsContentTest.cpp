// The joint, filter and surface components under their content names, with their content fields
// and event methods.
#include <gtest/gtest.h>

#include "game/toolkit/joints/Anchor.h"
#include "game/toolkit/joints/BreakForce.h"
#include "game/toolkit/joints/Connector.h"
#include "game/toolkit/joints/HingeJointConnector.h"
#include "game/toolkit/filters/IgnoreColliderGroup.h"
#include "game/toolkit/filters/IgnoreColliders.h"
#include "game/toolkit/filters/IgnoreLimiter.h"
#include "game/toolkit/filters/IgnoreOtherCols.h"
#include "game/toolkit/joints/JointBreakCheck.h"
#include "game/toolkit/joints/JointRotate.h"
#include "game/toolkit/filters/Limiter.h"
#include "game/toolkit/surfaces/ObjStabilize.h"
#include "game/toolkit/surfaces/Rigidbody.h"
#include "game/toolkit/surfaces/SLowZone.h"
#include "game/toolkit/surfaces/StickySurface.h"
#include "game/toolkit/joints/TubeJoint.h"
#include "game/toolkit/surfaces/Velcro.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace engine;

// Body carries one component of each type, so a reference such as @body/HingeJoint2D can mean only
// one thing. Several references point forward: BreakForce names JointRotate, which comes later in
// the same list, and Connector names Point, which comes after Body. They can therefore be resolved
// only once the objects and components they name exist.
constexpr const char* kToolkit = R"({"name": "Toolkit", "children": [
  {"name": "Body", "id": "body", "components": [
    {"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}, {"type": "HingeJoint2D"}, {"type": "SpringJoint2D"},
    {"type": "BreakForce", "breakForce": 12.5, "joint": "@body/SpringJoint2D",
     "onBreakEvt": [{"target": "@body/JointRotate", "method": "ChangeDir"}]},
    {"type": "Connector", "checkRadius": 0.4, "breakForce": 30, "joint": "@body/HingeJoint2D",
     "connectablePoints": ["@point"], "connectEvt": [], "breakEvt": []},
    {"type": "JointBreakCheck", "breakCallback": [{"target": "@body/Game.Extensions.Rigidbody", "method": "Static"}]},
    {"type": "JointRotate", "delay": 1, "duration": 2, "motorSpeed": 45, "joint": "@body/HingeJoint2D", "rotateDir": -1},
    {"type": "Anchor", "checkUncle": true, "ignoreTrigger": false, "connectLM": [3], "connectionCount": 2,
     "findRadius": 1.5, "frequency": 4, "joints": ["@body/SpringJoint2D"]},
    {"type": "TubeJoint", "sameParent": true, "raycastScan": true, "radius": 3, "distanceId": 2, "dampingRatio": 0.5,
     "frequency": 8, "connectLM": [4], "joint": "@body/SpringJoint2D", "gizmosColor": "#FF000080"},
    {"type": "HingeJointConnector", "radius": 2, "joints": ["@body/HingeJoint2D"]},
    {"type": "IgnoreColliderGroup", "cols": ["@body/CircleCollider2D"]},
    {"type": "IgnoreColliders"},
    {"type": "IgnoreOtherCols", "selfCol": "@body/CircleCollider2D", "selfCols": [], "otherCols": ["@body/CircleCollider2D"]},
    {"type": "IgnoreLimiter", "cols": ["@body/CircleCollider2D"]},
    {"type": "Limiter", "topLimit": "@point", "botLimit": "@body"},
    {"type": "SLowZone", "slowLM": [6]},
    {"type": "StickySurface", "stickValue": 0.25, "lm": [7]},
    {"type": "ObjStabilize", "angleStabilize": true},
    {"type": "Game.Velcro", "velcroHingeJoint": "@body/HingeJoint2D",
     "onCollisionEnter": [{"target": "@body/Game.Extensions.Rigidbody", "method": "FreezePositionX", "arg": true},
                          {"target": "@body/Game.Extensions.Rigidbody", "method": "FreezePositionY", "arg": false}]},
    {"type": "Game.Extensions.Rigidbody"}]},
  {"name": "Point", "id": "point"}
]})";

// The test only reads the components after the build. It runs no frame or step and calls no
// BuildObject, so the joint lists still hold what the JSON put there.
TEST(JointsContentTest, EveryComponentReadsItsFieldsUnderItsContentName) {
    Runtime runtime;
    runtime.AddModule<PhysicsWorld>();
    ContentSystem& content = ContentSystem::Install(runtime);
    ContentDocument document = content.BuildStaged(ContentJson::Parse(kToolkit, "toolkit.json"), "toolkit.json");
    SceneObject& body = *document.root->FindChild("Body");
    SceneObject& point = *document.root->FindChild("Point");
    // These three are the components the references should resolve to. The checks below compare
    // addresses, so each reference must lead to the instance on Body itself.
    auto* hinge = body.GetComponent<HingeJoint2D>();
    auto* spring = body.GetComponent<SpringJoint2D>();
    auto* circle = body.GetComponent<CircleCollider2D>();

    auto& breakForce = *body.GetComponent<BreakForce>();
    EXPECT_EQ(breakForce.breakForce, 12.5f);
    EXPECT_EQ(breakForce.joint.get(), spring);
    // Event entries are only counted in this test; neither ChangeDir nor the Rigidbody methods are
    // called.
    EXPECT_EQ(breakForce.onBreakEvt.calls().size(), 1u);
    auto& connector = *body.GetComponent<Connector>();
    // 0.4 has no exact binary form, so the field must hold the same float as the literal, whereas
    // 12.5 and 30 are exact.
    EXPECT_EQ(connector.checkRadius, 0.4f);
    EXPECT_EQ(connector.breakForce, 30);
    EXPECT_EQ(connector.joint.get(), hinge);
    // A bare id such as @point gives the scene object, not one of its components.
    EXPECT_EQ(connector.connectablePoints.at(0).get(), &point);
    EXPECT_EQ(body.GetComponent<JointBreakCheck>()->breakCallback.calls().size(), 1u);
    auto& rotate = *body.GetComponent<JointRotate>();
    EXPECT_EQ(rotate.delay, 1);
    EXPECT_EQ(rotate.duration, 2);
    EXPECT_EQ(rotate.motorSpeed, 45);
    EXPECT_EQ(rotate.joint.get(), hinge);
    EXPECT_EQ(rotate.rotateDir, -1);

    auto& anchor = *body.GetComponent<Anchor>();
    EXPECT_TRUE(anchor.checkUncle);
    // AnchorTest gets triggers skipped without setting this field, so it is on by default and
    // false can only come from the JSON.
    EXPECT_FALSE(anchor.ignoreTrigger);
    // The one-entry list [3] must give the mask with only bit 3 set, which is 8 and not 3.
    EXPECT_EQ(anchor.connectLM, LayerMask::Of(3));
    EXPECT_EQ(anchor.connectionCount, 2);
    EXPECT_EQ(anchor.findRadius, 1.5f);
    EXPECT_EQ(anchor.frequency, 4);
    // The same spring is also named by BreakForce and TubeJoint; sharing one joint among several
    // components is allowed in content.
    EXPECT_EQ(anchor.joints.at(0).get(), spring);
    auto& tube = *body.GetComponent<TubeJoint>();
    EXPECT_TRUE(tube.sameParent && tube.raycastScan);
    EXPECT_EQ(tube.radius, 3);
    EXPECT_EQ(tube.distanceId, 2);
    // A damping ratio of 0.5 and a frequency of 8 differ from the 1 and 10 that TubeJointTest
    // finds on a tube left at its defaults, so a field that was not read would show up here.
    EXPECT_EQ(tube.dampingRatio, 0.5f);
    EXPECT_EQ(tube.frequency, 8);
    EXPECT_EQ(tube.connectLM, LayerMask::Of(4));
    EXPECT_EQ(tube.joint.get(), spring);
    // The colour is written as RRGGBBAA in hex. FF is 255 and gives 1, and the alpha 80 is 128,
    // which gives 128 / 255 or about 0.502, so comparing with 0.5 would fail.
    EXPECT_EQ(tube.gizmosColor, Color(1, 0, 0, 128 / 255.0f));
    auto& welder = *body.GetComponent<HingeJointConnector>();
    EXPECT_EQ(welder.radius, 2);
    EXPECT_EQ(welder.joints.at(0).get(), hinge);

    EXPECT_EQ(body.GetComponent<IgnoreColliderGroup>()->cols.at(0).get(), circle);
    // IgnoreColliders has no fields in the JSON, so all there is to check is that its content name
    // creates it.
    EXPECT_NE(body.GetComponent<IgnoreColliders>(), nullptr);
    auto& others = *body.GetComponent<IgnoreOtherCols>();
    EXPECT_EQ(others.selfCol.get(), circle);
    // selfCols is empty in the JSON while otherCols holds one collider, so swapping the two lists
    // would be noticed.
    EXPECT_TRUE(others.selfCols.empty());
    EXPECT_EQ(others.otherCols.at(0).get(), circle);
    EXPECT_EQ(body.GetComponent<IgnoreLimiter>()->cols.at(0).get(), circle);
    auto& limiter = *body.GetComponent<Limiter>();
    EXPECT_EQ(limiter.topLimit.get(), &point);
    // The lower limit is the very object that carries the Limiter, so a reference may lead back to
    // its own owner.
    EXPECT_EQ(limiter.botLimit.get(), &body);
    EXPECT_EQ(body.GetComponent<SLowZone>()->slowLM, LayerMask::Of(6));
    auto& sticky = *body.GetComponent<StickySurface>();
    EXPECT_EQ(sticky.stickValue, 0.25f);
    EXPECT_EQ(sticky.lm, LayerMask::Of(7));
    EXPECT_TRUE(body.GetComponent<ObjStabilize>()->angleStabilize);
    auto& velcro = *body.GetComponent<Game::Velcro>();
    EXPECT_EQ(velcro.velcroHingeJoint.get(), hinge);
    // Both calls go to the same component, one with true and one with false as its argument; the
    // list must keep both.
    EXPECT_EQ(velcro.onCollisionEnter.calls().size(), 2u);
    // This is the toolkit's own component, told apart from the physics Rigidbody2D on the same
    // object by its full content name. The events of JointBreakCheck and Velcro name it as their
    // target.
    EXPECT_NE(body.GetComponent<Game::Extensions::Rigidbody>(), nullptr);
}

}  // namespace
