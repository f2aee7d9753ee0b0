/*
 * Checks how a pointer press turns into events on a single collider. The fixture builds a
 * dispatcher over the test's physics world, and Card makes a named box with a recorder for the
 * events it receives. A press picks the collider, the drags and the release go to that same one,
 * and the release lets go of it.
 */
#include "PhysicsTestScene.h"
#include "platform/physics/PointerDispatcher.h"

using namespace physicstest;

namespace {

class PointerDispatcherTest : public PhysicsTest {
protected:
    PointerDispatcherTest() : pointer(world) {}
    EventRecorder& Card(const std::string& name, Vec2 at) {
        SceneObject& o = Object(name, at);
        o.AddComponent<BoxCollider2D>();
        return o.AddComponent<EventRecorder>();
    }
    PointerDispatcher pointer;
};

TEST_F(PointerDispatcherTest, PressDragReleaseGoToTheTopmostColliderUnderThePointer) {
    EventRecorder& below = Card("below", {0, 0});
    EventRecorder& above = Card("above", {0.5f, 0});  // made later: on top by default
    // The lower card covers x -0.5..0.5 and the upper one 0..1, so 0.25 lies in both and the order
    // decides.
    pointer.Press({0.25f, 0});
    pointer.Drag({3, 3});  // still the pressed one, wherever the pointer goes
    pointer.Drag({4, 3});
    pointer.Release();
    EXPECT_EQ(above.Kinds(), (std::vector<std::string>{"PointerDown", "PointerDrag", "PointerDrag", "PointerUp"}));
    EXPECT_TRUE(below.events.empty());
    EXPECT_EQ(pointer.pressed(), nullptr);
    EXPECT_EQ(pointer.pointerPosition(), Vec2(4, 3));

    pointer.Press({-0.4f, 0});  // only the lower one is there
    pointer.Release();
    EXPECT_EQ(below.Count("PointerDown"), 1);
}

TEST_F(PointerDispatcherTest, DrawingOrderCanBeSupplied) {
    EventRecorder& back = Card("back", {0, 0});
    Card("front", {0, 0});
    // Both cards cover the point and the larger number wins: 10 for back beats 0 for front,
    // although front was made later.
    pointer.SetDrawOrder([](const Collider& c) { return c.name() == "back" ? 10 : 0; });
    pointer.Press({0, 0});
    EXPECT_EQ(back.Count("PointerDown"), 1);
}

TEST_F(PointerDispatcherTest, PressOnNothingOrAnIgnoredLayerDoesNothing) {
    EventRecorder& card = Card("card", {0, 0});
    card.sceneObject().SetLayer(2);
    pointer.Press({0, 0});
    pointer.Drag({0, 0});
    pointer.Release();
    pointer.Press({5, 5});
    EXPECT_TRUE(card.events.empty());
    EXPECT_EQ(pointer.pressed(), nullptr);
}

TEST_F(PointerDispatcherTest, HeldColliderDestroyedMeanwhileIsForgotten) {
    EventRecorder& card = Card("card", {0, 0});
    pointer.Press({0, 0});
    Destroy(card.sceneObject());
    // The destruction has to take effect before the drag. After it card refers to a destroyed
    // component, so only the dispatcher's state is checked.
    Frames(1);
    pointer.Drag({1, 1});
    pointer.Release();
    EXPECT_EQ(pointer.pressed(), nullptr);
}

}  // namespace
