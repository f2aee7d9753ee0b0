/*
 * Sends a press, a drag and a release from screen pixels through the camera to the colliders and
 * checks which object hears them. Each card pairs a collider with a sprite, whose sorting order
 * decides between overlapping cards.
 */
#include "PhysicsTestScene.h"
#include "platform/input/InputModule.h"
#include "platform/physics/ColliderPointerModule.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

using namespace physicstest;

namespace {

// The primary pointer reaches the colliders through the camera, and the drawing on top wins.
class ColliderPointerModuleTest : public PhysicsTest {
protected:
    ColliderPointerModuleTest() {
        Screen::width = 1080;
        Screen::height = 1920;
        runtime.AddModule<ColliderPointerModule>(world);
        runtime.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 9.6f;
    }
    EventRecorder& Card(const std::string& name, Vec2 at, int sortingOrder) {
        SceneObject& o = Object(name, at);
        o.AddComponent<BoxCollider2D>().SetSize({2, 2});
        o.AddComponent<SpriteRenderer>().sortingOrder = sortingOrder;
        return o.AddComponent<EventRecorder>();
    }
    Vec2 ScreenOf(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    InputModule& input = runtime.AddModule<InputModule>();
};

TEST_F(ColliderPointerModuleTest, APressOverlappingTwoDrawingsGoesToTheOneDrawnOnTop) {
    EventRecorder& front = Card("front", {0, 0}, 5);
    EventRecorder& back = Card("back", {0.5f, 0}, 1);  // newer, but drawn below
    Frames(3);  // the fixtures are built by the first steps
    // World x 0.25 lies on both cards: front spans -1 to 1 and back -0.5 to 1.5.
    input.Push({InputEvent::Kind::Press, 0, ScreenOf({0.25f, 0})});
    // x 3 is off both cards, yet the drag and the release still go to front, because the press
    // landed there.
    input.Push({InputEvent::Kind::Move, 0, ScreenOf({3, 0})});
    input.Push({InputEvent::Kind::Release, 0, ScreenOf({3, 0})});
    Frames(3);
    EXPECT_EQ(front.Kinds(), (std::vector<std::string>{"PointerDown", "PointerDrag", "PointerUp"}));
    EXPECT_TRUE(back.events.empty());
}

}  // namespace
