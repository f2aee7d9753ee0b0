/*
 * Tests the drag controller by feeding presses, moves and lifts to the rig and reading the
 * controller, its spring joint, its pull line and the item hooks. A press looks for a body on the
 * grabbable layers and ties the spring to it; physics steps then pull the body and report the
 * stretch, and a later step notices the lift and releases. Input is read per frame but a drag ends
 * in a step, so the tests choose between Frames and Steps with care. The last test builds the
 * controller and an item from a content file instead of by hand.
 */
#include <fstream>
#include <vector>

#include "DragRig.h"
#include "TempDir.h"
#include "platform/content/ContentSystem.h"
#include "platform/physics/HingeJoint2D.h"

using namespace dragtest;

namespace {

using DragerTest = DragRig;

struct GrabCase {
    const char* what;
    Vec2 press;  // the box is 1 × 1 at the origin, its right edge at x 0.5
    bool grabbed;
};

TEST_F(DragerTest, APressGrabsOnlyWithinTheGrabRadiusOfAGrabbableBody) {
    // The last two cases bracket the grab radius: a press 0.1 outside the box still takes it, one
    // 0.2 outside does not.
    const GrabCase cases[] = {
        {"inside", {0.2f, 0.1f}, true},
        {"0.1 beyond the edge", {0.6f, 0}, true},
        {"0.2 beyond the edge", {0.7f, 0}, false},
    };
    CountingItem& item = Item("box", {0, 0});
    // Two frames last about 0.033 s, longer than one 0.02 s step, so physics has stepped with the
    // new box before the first press.
    Frames(2);
    for (const GrabCase& c : cases) {
        SCOPED_TRACE(c.what);
        Grab(c.press);
        EXPECT_EQ(drager->dragging, c.grabbed);
        EXPECT_EQ(line->enabled(), c.grabbed);
        EXPECT_EQ(item.starts, c.grabbed ? 1 : 0);
        Lift();
        Frames(3);
        // One item serves all the cases, so its count goes back to zero to keep the expected value
        // at 0 or 1 for each press.
        item.starts = 0;
    }
}

TEST_F(DragerTest, APressOverAnotherLayerOrABodilessColliderGrabsNothing) {
    CountingItem& other = Item("other layer", {-2, 0});
    // Item puts the box on the grabbable layer, so it has to be moved off afterwards.
    other.sceneObject().SetLayer(0);
    SceneObject& bare = runtime.CreateObject("no body");
    bare.SetPosition({2, 0});
    bare.SetLayer(kGrabLayer);
    bare.AddComponent<BoxCollider2D>().SetSize({1, 1});
    Frames(2);
    // The presses hit the box on the wrong layer, the collider without a body, and empty space.
    for (Vec2 at : {Vec2{-2, 0}, Vec2{2, 0}, Vec2{0, 4}}) {
        Grab(at);
        EXPECT_FALSE(drager->dragging);
        EXPECT_FALSE(line->enabled());
        Lift();
        Frames(2);
    }
    EXPECT_EQ(other.starts, 0);
}

struct ChainCase {
    const char* what;
    int jointType;          // 0 none, 1 hinges, 2 springs
    int jointedAncestors;   // links above the grabbed one that carry the joint
    bool gapAboveParent;    // the parent's parent carries none, so the count stops at the parent
    float frequency;
};

/// A chain of nested links, each with a body and a joint held to the world; the innermost is grabbed.
TEST_F(DragerTest, TheSpringIsStifferAtTheEndOfHingeAndSpringChains) {
    // The expected frequency is 2.2 raised by 5 percent for each jointed ancestor: two give 2.2 ×
    // 1.1 = 2.42, four give 2.2 × 1.2 = 2.64, and one gives 2.2 × 1.05 = 2.31.
    const ChainCase cases[] = {
        {"free body", 0, 0, false, 2.2f},
        {"two hinged ancestors", 1, 2, false, 2.42f},
        {"four hinged ancestors", 1, 4, false, 2.64f},
        {"two spring ancestors", 2, 2, false, 2.42f},
        {"four spring ancestors", 2, 4, false, 2.64f},
        {"hinged parent under an unjointed grandparent", 1, 1, true, 2.31f},
    };
    float x = -4;
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* parent = nullptr;
        // This extra body on top has no joint. It becomes the grandparent of the grabbed link, so
        // the hinged parent is the one ancestor that counts.
        if (c.gapAboveParent) parent = &Box("gap", {x, 6}).sceneObject();
        // The bound is inclusive because the grabbed link is built here too: two jointed ancestors
        // make three links, and a free body makes one.
        for (int i = 0; i <= c.jointedAncestors; ++i) {
            // The links are one unit high and 1.5 apart, so a press at the centre of the innermost
            // touches no other link.
            Rigidbody2D& link = Box("link", {x, 6 - 1.5f * i}, {1, 1}, parent);
            if (c.jointType == 1) link.sceneObject().AddComponent<HingeJoint2D>();
            if (c.jointType == 2) link.sceneObject().AddComponent<SpringJoint2D>().SetFrequency(0);
            parent = &link.sceneObject();
        }
        Frames(2);
        // After the loop, parent is the link built last, which is the innermost.
        Grab(parent->position().xy());
        ASSERT_TRUE(drager->dragging);
        EXPECT_EQ(drager->otherRb.get(), parent->GetComponent<Rigidbody2D>());
        EXPECT_EQ(drager->jointType, c.jointType);
        EXPECT_NEAR(drager->draggerForce, c.frequency, 1e-5f);
        EXPECT_NEAR(drager->connectJoint->frequency(), c.frequency, 1e-5f);
        Lift();
        Frames(3);
        // Earlier chains stay in the scene, so each new one stands 1.6 to the right, clear of
        // boxes one unit wide.
        x += 1.6f;
    }
}

struct TurnCase {
    float scale;
    float degrees;
};

TEST_F(DragerTest, ThePullLineEndsAtTheGrabPointWhileTheBodyTurns) {
    // Scale matters because the grab point is kept in the body's own space: for a press 0.3 to the
    // right of the centre, that is 0.3 at scale 1 but 0.15 at scale 2.
    const TurnCase cases[] = {{1, 0}, {1, 90}, {1, 200}, {2, 90}, {2, -135}};
    Rigidbody2D& body = Box("wheel", {1, 1});
    body.SetConstraints(kFreezeAll);  // turned by the test alone
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", " << c.degrees << " degrees");
        // The turn left by the previous case is undone first, so the local grab point is measured
        // on an upright body.
        body.SetRotation(0);
        body.sceneObject().SetLocalScale({c.scale, c.scale, 1});
        Frames(2);
        const Vec2 press{1.3f, 1.2f};
        // Taken before the grab as an independent reference for where the point should travel when
        // the body turns.
        const Vec2 local = body.sceneObject().InverseTransformPoint(press);
        Grab(press);
        ASSERT_TRUE(drager->dragging);
        EXPECT_NEAR(line->GetPosition(1).x, press.x, 1e-4f);
        EXPECT_NEAR(line->GetPosition(1).y, press.y, 1e-4f);
        body.SetRotation(c.degrees);
        Steps(1);
        // At 90 degrees the offset (0.3, 0.2) from the centre (1, 1) becomes (-0.2, 0.3), so the
        // line should end at (0.8, 1.3).
        const Vec2 grabPoint = body.sceneObject().TransformPoint(local);
        EXPECT_NEAR(line->GetPosition(1).x, grabPoint.x, 2e-3f);
        EXPECT_NEAR(line->GetPosition(1).y, grabPoint.y, 2e-3f);
        // Point 0 of the line is the finger's end. The finger has not moved, so this end must stay
        // at the press while point 1 follows the body.
        EXPECT_NEAR(line->GetPosition(0).x, press.x, 1e-4f);
        EXPECT_NEAR(line->GetPosition(0).y, press.y, 1e-4f);
        Lift();
        Frames(3);
    }
}

TEST_F(DragerTest, TheDragEventReportsTheStretchBetweenFingerAndGrabPoint) {
    Rigidbody2D& anchor = Box("anchor", {0, 0});
    // A frozen body keeps the grab point at x 0.3, so the stretch depends on the finger alone.
    anchor.SetConstraints(kFreezeAll);
    std::vector<float> distances;
    drager->dragEvent.Subscribe([&](float d) { distances.push_back(d); });
    Frames(2);
    Grab({0.3f, 0});
    MoveTo({1.3f, 0});
    Steps(3);
    ASSERT_FALSE(distances.empty());
    // The finger at 1.3 less the grab point at 0.3 gives 1. The last report is read because
    // earlier ones may come from before the move took effect.
    EXPECT_NEAR(distances.back(), 1.0f, 0.01f);
}

TEST_F(DragerTest, AFreeBodyIsPulledAfterTheFinger) {
    Rigidbody2D& body = Box("crate", {0, 0});
    Frames(2);
    Grab({0.2f, 0.2f});
    MoveTo({3.2f, 2.2f});
    Frames(120);
    // The crate began upright at the origin, so the press position is also the grab point in its
    // own space.
    const Vec2 grabPoint = body.sceneObject().TransformPoint({0.2f, 0.2f});
    // The body hangs on a spring and gets a loose bound after two seconds; the smoothed target has
    // to be almost exactly on the finger.
    EXPECT_LT(Vec2::Distance(grabPoint, {3.2f, 2.2f}), 0.3f);
    EXPECT_LT(Vec2::Distance(drager->smoothPos, {3.2f, 2.2f}), 0.01f);
    EXPECT_EQ(drager->connectJoint->connectedBody().get(), &body);
}

TEST_F(DragerTest, LiftingBetweenStepsReleasesOnceAtTheNextStep) {
    CountingItem& item = Item("box", {0, 0});
    int releases = 0;
    drager->releaseEvent.Subscribe([&] { ++releases; });
    Frames(2);
    Grab({0, 0});
    // Find a frame without a physics step; the pattern of 1/60 s frames over 0.02 s steps
    // repeats every six frames, so the frame six later has none either.
    int64_t steps = StepsTaken();
    // Stays at -1 until a frame without a step turns up. Six frames last 0.1 s, the time of five
    // steps, so twelve frames cover the pattern twice.
    int sinceQuiet = -1;
    for (int i = 0; i < 12 && sinceQuiet < 0; ++i) {
        runtime.Step();
        if (StepsTaken() == steps) sinceQuiet = 0;
        steps = StepsTaken();
    }
    ASSERT_EQ(sinceQuiet, 0);
    // Five frames here and the one that reads the lift make six, which lands the lift on a frame
    // without a step again.
    Frames(5);
    Lift();
    steps = StepsTaken();
    runtime.Step();
    ASSERT_EQ(StepsTaken(), steps) << "the lift should be read in a frame without a step";
    // The lift has been read by now, but the drag goes on until physics steps.
    EXPECT_TRUE(drager->dragging);
    EXPECT_EQ(releases, 0);
    Steps(1);
    EXPECT_FALSE(drager->dragging);
    EXPECT_FALSE(line->enabled());
    EXPECT_FALSE(drager->connectJoint->connectedBody().IsSet());
    Frames(10);
    // Ten more frames with the finger up must not bring a second release.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(item.releases, 1);
    EXPECT_GT(item.drags, 0);
}

TEST_F(DragerTest, ADestroyedBodyEndsTheDragAtTheNextStep) {
    CountingItem& item = Item("doomed", {0, 0});
    int releases = 0;
    drager->releaseEvent.Subscribe([&] { ++releases; });
    Frames(2);
    Grab({0, 0});
    // The item is gone after this, so the test counts releases through the controller's event and
    // does not touch the item again.
    runtime.Destroy(item.sceneObject());
    Steps(1);
    EXPECT_FALSE(drager->dragging);
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(releases, 1);
}

TEST_F(DragerTest, ReleaseWithNothingHeldTellsTheLastItemAndTheListenersAgain) {
    int releases = 0;
    drager->releaseEvent.Subscribe([&] { ++releases; });
    // The release event runs even with no item to tell, which accounts for the first of the three
    // releases counted below.
    drager->Release();  // nothing was ever dragged
    EXPECT_EQ(releases, 1);

    CountingItem& item = Item("box", {0, 0});
    int releaseEvts = 0;
    item.releaseEvt.AddListener([&] { ++releaseEvts; });
    Frames(2);
    DragOnce({0, 0});
    ASSERT_EQ(item.releases, 1);
    drager->Release();
    EXPECT_EQ(item.releases, 2);
    EXPECT_EQ(releaseEvts, 1);  // the item's once-guard
    // One from the call before any drag, one from the drag itself, and one from the call after it.
    EXPECT_EQ(releases, 3);
    // The controller keeps its reference to the last item after letting go, which is how the extra
    // release reached it.
    EXPECT_EQ(drager->quaDeo.get(), &item);
}

TEST_F(DragerTest, ReleaseForAnItemLetsGoOnlyOfThatItemsBody) {
    CountingItem& held = Item("held", {-2, 0});
    CountingItem& other = Item("other", {2, 0});
    // The held item's body hangs below its root; the owner is found upward from the body.
    SceneObject& child = Box("child", {-2, -2}, {1, 1}, &held.sceneObject()).sceneObject();
    Frames(2);
    Grab(child.position().xy());
    ASSERT_EQ(drager->otherRb.get(), child.GetComponent<Rigidbody2D>());
    // The cast selects the overload that takes an item, and gives the null below a type.
    drager->Release(static_cast<const QUADEO*>(&other));
    EXPECT_TRUE(drager->dragging);
    // A null item matches no held body, so the drag goes on.
    drager->Release(static_cast<const QUADEO*>(nullptr));
    EXPECT_TRUE(drager->dragging);
    drager->Release(static_cast<const QUADEO*>(&held));
    EXPECT_FALSE(drager->dragging);
    EXPECT_EQ(held.releases, 1);
    EXPECT_EQ(other.releases, 0);
}

TEST_F(DragerTest, SmoothingVelocityCarriesIntoTheNextDrag) {
    Box("box", {0, 0});
    Frames(2);
    Grab({0, 0});
    MoveTo({4, 0});
    Steps(2);
    // Two steps are too few for the smoothing to settle on a finger 4 units away, so there is
    // still a velocity to keep.
    const Vec2 left = drager->smoothVel;
    ASSERT_GT(left.x, 0);
    drager->Release();
    Frames(3);
    // Compared exactly: neither the release nor the idle frames after it may reset or damp the
    // value.
    EXPECT_EQ(drager->smoothVel, left);
}

TEST_F(DragerTest, MissingBodyOrSpringIsReportedAndGrabsNothing) {
    SceneObject& o = runtime.CreateObject("Bare Drager");
    Drager& bare = o.AddComponent<Drager>();
    // No frame has run yet, so the error must be logged while the component is being added.
    EXPECT_TRUE(log.Contains(LogLevel::Error, bare.DebugName() + " needs rb and connectJoint set; it will grab nothing"));
    // The layer is set so that the press fails for the missing parts and not for an empty mask.
    bare.dragableLM = LayerMask::Of(kGrabLayer);
    Box("box", {0, 0});
    Frames(2);
    Grab({0, 0});
    EXPECT_FALSE(bare.dragging);
}

/// The drag controller wired as the play scene wires it, and an item whose events are content.
TEST_F(DragerTest, AControllerAndAnItemFromContentDragAndRunTheItemsEvents) {
    testsupport::TempDir dir;
    std::ofstream(dir.path() / "stage.json") << R"({
      "name": "Stage",
      "children": [
        {"name": "Drager", "id": "dragger",
         "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                        {"type": "SpringJoint2D", "dampingRatio": 0.7},
                        {"type": "LineRenderer", "positions": [[0, 0], [0, 0]]},
                        {"type": "Drager", "defaultForce": 3, "dragableLM": [8], "rb": "@dragger/Rigidbody2D",
                         "connectJoint": "@dragger/SpringJoint2D", "lineRenderer": "@dragger/LineRenderer"}]},
        {"name": "Marker", "id": "marker", "active": false},
        {"name": "Item", "id": "item", "layer": 8, "position": [2, 0],
         "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1]},
                        {"type": "QUADEO",
                         "startDragEvt": [{"target": "@marker", "method": "SetActive", "arg": true}],
                         "releaseEvt": [{"target": "@item/QUADEO", "method": "_changeLayer", "arg": 12}]}]}]
    })";
    drager->dragableLM = {};  // the rig's own controller stays out of it
    ContentSystem& content = ContentSystem::Install(runtime, dir.path());
    SceneObject& stage = content.LoadFile(dir.path() / "stage.json");
    Drager& loaded = *stage.FindChild("Drager")->GetComponent<Drager>();
    SceneObject& item = *stage.FindChild("Item");
    Frames(2);
    Grab({2, 0});
    ASSERT_TRUE(loaded.dragging);
    EXPECT_EQ(loaded.quaDeo.get(), item.GetComponent<QUADEO>());
    // The item hangs on no joints, so the spring takes defaultForce from the content as it is.
    EXPECT_FLOAT_EQ(loaded.connectJoint->frequency(), 3);
    // The marker is loaded inactive, so finding it active shows that the item's start event ran
    // its content call.
    EXPECT_TRUE(stage.FindChild("Marker")->activeSelf());
    Lift();
    Frames(3);
    EXPECT_FALSE(loaded.dragging);
    // The release event moved the item from layer 8 to 12 through its own method.
    EXPECT_EQ(item.layer(), 12);
}

}  // namespace
