/*
 * Tests two small movers on the drag rig: one that ties a body to the finger, and one that turns a
 * body to a target angle set through a content event.
 */
#include "DragRig.h"
#include "game/interaction/DragObj.h"
#include "game/interaction/FixedRotation.h"
#include "platform/content/Event.h"
#include "platform/physics/ColliderPointerModule.h"

using namespace dragtest;

namespace {

using DragHelpersTest = DragRig;

TEST_F(DragHelpersTest, DragObjFollowsTheFingerRigidlyKeepingTheGrabOffset) {
    runtime.AddModule<ColliderPointerModule>(physics);
    Rigidbody2D& body = Box("puck", {0, 0});
    body.sceneObject().SetLayer(0);  // out of the drag controller's reach
    DragObj& drag = body.sceneObject().AddComponent<DragObj>();
    Frames(2);
    Press({0.3f, 0.2f});
    Frames(1);
    // The offset is the press minus the body's position, and the body started at the origin.
    EXPECT_NEAR(drag.offset.x, 0.3f, 1e-4f);
    EXPECT_NEAR(drag.offset.y, 0.2f, 1e-4f);
    Move({2.3f, -1.8f});
    Frames(10);
    // The finger at (2.3, -1.8) less the grab offset (0.3, 0.2) puts the body at (2, -2).
    EXPECT_NEAR(body.position().x, 2, 1e-3f);
    EXPECT_NEAR(body.position().y, -2, 1e-3f);
    EXPECT_FALSE(drager->dragging);
}

struct TurnCase {
    float start, target;
    float settled;  // the rotation it ends at: the short way round
};

TEST_F(DragHelpersTest, FixedRotationTurnsTheShortWayToTheTarget) {
    // Rotations are not wrapped: 350 to 10 goes 20 degrees forward and ends at 370, and -170 to
    // 170 goes 20 degrees back and ends at -190.
    const TurnCase cases[] = {{0, 270, -90}, {0, 90, 90}, {350, 10, 370}, {-170, 170, -190}};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.target);
        Rigidbody2D& body = Box("dial", {0, 0});
        body.SetRotation(c.start);
        FixedRotation& turn = body.sceneObject().AddComponent<FixedRotation>();
        turn.rb = &body;
        Event event;
        event.AddCall(turn, "_changeTargetAngle", c.target);
        event.Invoke();
        Steps(2);
        const float early = body.rotation();
        // The product is positive when the early movement and the whole turn have the same sign,
        // whichever way the case turns.
        EXPECT_GT((early - c.start) * (c.settled - c.start), 0) << "turns toward the target";
        Steps(150);
        EXPECT_NEAR(body.rotation(), c.settled, 0.5f);
        runtime.Destroy(body.sceneObject());
        Frames(1);
    }
}

}  // namespace
