/*
 * Tests the draggable item: how its once switches limit the drag events, and which objects its
 * layer and gravity changes reach. Drags come from the rig's pointer and controller, while the
 * item's other methods are called by name through content events, as scene content would call
 * them.
 */
#include "DragRig.h"
#include "platform/content/Event.h"

using namespace dragtest;

namespace {

using QUADEOTest = DragRig;

struct OnceCase {
    bool startOnce, releaseOnce;
    int starts, releases;  // event runs over three drags
};

TEST_F(QUADEOTest, TheOnceSwitchesLimitTheDragEventsOverThreeDrags) {
    const OnceCase cases[] = {
        {true, true, 1, 1},
        {false, false, 3, 3},
        {true, false, 1, 3},
        {false, true, 3, 1},
    };
    float x = -4;
    for (const OnceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "startOnce " << c.startOnce << ", releaseOnce " << c.releaseOnce);
        CountingItem& item = Item("item", {x, 0});
        item.startOnce = c.startOnce;
        item.releaseOnce = c.releaseOnce;
        int starts = 0, releases = 0;
        item.startDragEvt.AddListener([&] { ++starts; });
        item.releaseEvt.AddListener([&] { ++releases; });
        Frames(2);
        for (int i = 0; i < 3; ++i) DragOnce({x, 0});
        // The hooks run for all three drags whatever the switches say; the switches hold back the
        // events that the base hooks raise.
        EXPECT_EQ(item.starts, 3);
        EXPECT_EQ(item.releases, 3);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(releases, c.releases);
        // The released flag stays set after a drag only when releaseOnce is on, so it mirrors the
        // switch.
        EXPECT_EQ(item.released, c.releaseOnce);
        // Earlier items stay in the scene, so the next one goes 2.5 further right, out of reach of
        // their boxes.
        x += 2.5f;
    }
}

TEST_F(QUADEOTest, AReleaseRequestAfterTheItemWasReleasedRunsNothingMore) {
    CountingItem& item = Item("item", {0, 0});
    int releases = 0;
    item.releaseEvt.AddListener([&] { ++releases; });
    Frames(2);
    DragOnce({0, 0});
    // The controller still remembers the item and calls its release hook again; the item's own
    // guard keeps the event at one run.
    drager->Release();
    drager->Release();
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(item.released);
}

struct LayerCase {
    const char* method;
    int rootLayer, firstChildLayer, secondChildLayer;
};

/// An item with two child bodies on layers 3 and 5, changed through content events.
TEST_F(QUADEOTest, SelfLayerChangeLeavesTheChildrenWhileLayerChangeMovesAll) {
    const LayerCase cases[] = {
        {"_changeSelfLayer", 12, 3, 5},
        {"_changeLayer", 12, 12, 12},
        {"ChangeLayer", 12, 12, 12},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.method);
        SceneObject& root = runtime.CreateObject("item");
        QUADEO& item = root.AddComponent<QUADEO>();
        SceneObject& first = Box("first", {0, 0}, {1, 1}, &root).sceneObject();
        SceneObject& second = Box("second", {2, 0}, {1, 1}, &root).sceneObject();
        // Box puts its bodies on the grabbable layer, so the distinct layers are set afterwards.
        first.SetLayer(3);
        second.SetLayer(5);
        Event event;
        event.AddCall(item, c.method, 12);
        event.Invoke();
        // The root changes in all three cases; the children tell a self change from a full one.
        EXPECT_EQ(root.layer(), c.rootLayer);
        EXPECT_EQ(first.layer(), c.firstChildLayer);
        EXPECT_EQ(second.layer(), c.secondChildLayer);
    }
}

TEST_F(QUADEOTest, GravityScaleChangeReachesTheActiveBodiesOfTheItem) {
    SceneObject& root = runtime.CreateObject("item");
    root.AddComponent<Rigidbody2D>();
    QUADEO& item = root.AddComponent<QUADEO>();
    Rigidbody2D& active = Box("active", {0, 0}, {1, 1}, &root);
    Rigidbody2D& inactive = Box("inactive", {2, 0}, {1, 1}, &root);
    // Switched off before the event runs, so the change passes this body by and it keeps its scale
    // of 1.
    inactive.sceneObject().SetActive(false);
    Event event;
    event.AddCall(item, "_changeGravityScale", 0.25f);
    event.Invoke();
    EXPECT_EQ(root.GetComponent<Rigidbody2D>()->gravityScale(), 0.25f);
    EXPECT_EQ(active.gravityScale(), 0.25f);
    EXPECT_EQ(inactive.gravityScale(), 1.0f);
}

TEST_F(QUADEOTest, TheCustomCallbackReachesTheDerivedItem) {
    CountingItem& item = Item("item", {0, 0});
    Event event;
    event.AddCall(item, "_customCallback");
    // The name is bound on the base item, and the call has to arrive at the override in the
    // derived class.
    event.Invoke();
    EXPECT_EQ(item.customs, 1);
}

}  // namespace
