// The water-pipe item: plugging into a socket only at a small angle, the grace before it sucks
// up a drop, and a transfer that needs its second socket.
#include "SensorScene.h"
#include "game/toolkit/fluids/OngChuyenNuoc.h"
#include "platform/physics/BoxCollider2D.h"

namespace sensortest {
namespace {

class WaterPipeTest : public SensorScene {
protected:
    WaterPipeTest() {
        Rigidbody2D& body = BoxBody("Pipe Item", kOutside, {0.3f, 0.3f});
        body.SetGravityScale(0);
        item = &body.sceneObject().AddComponent<OngChuyenNuoc>();
        item->slideJoint = &body.sceneObject().AddComponent<SliderJoint2D>();
        item->springJoint = &body.sceneObject().AddComponent<SpringJoint2D>();
        item->springJoint->SetEnabled(false);
    }
    /// A static socket at the origin whose right axis is turned by `degrees`.
    Collider& Socket(float degrees) {
        Rigidbody2D& socket = BoxBody("Socket", kInside, {1, 1}, RigidbodyType2D::Static);
        socket.sceneObject().SetRotation(degrees);
        auto& box = *socket.GetComponent<BoxCollider2D>();
        box.SetIsTrigger(true);
        return box;
    }
    OngChuyenNuoc* item = nullptr;
};

TEST_F(WaterPipeTest, StartsPluggedInItsFirstSocket) {
    Collider& socket = Socket(90);
    item->targets = {&socket};
    Frames(1);
    EXPECT_TRUE(item->connected);
    EXPECT_EQ(item->target.get(), &socket);
    EXPECT_EQ(item->rb.get(), item->GetComponent<Rigidbody2D>());
    EXPECT_EQ(item->slideJoint->limits().max, OngChuyenNuoc::kSlideTravel);
}

TEST_F(WaterPipeTest, DraggedIntoASocketItPlugsInAtTwentyDegreesNotAtFortyFive) {
    struct Case {
        float apart;  // degrees between the item's up axis and the socket's right axis
        bool plugs;
    };
    for (const Case& c : {Case{45, false}, Case{20, true}}) {
        SCOPED_TRACE(c.apart);
        Collider& socket = Socket(90 - c.apart);
        item->targets = {&socket};
        Frames(1);
        item->disconnect();
        item->OnDrag();
        Place(*item->rb, kInside);
        EXPECT_EQ(item->connected, c.plugs);
        EXPECT_EQ(item->springJoint->enabled(), c.plugs);
        EXPECT_EQ(item->target.get(), &socket);
        if (c.plugs) {
            EXPECT_EQ(item->springJoint->connectedBody().get(), socket.GetComponent<Rigidbody2D>());
            EXPECT_EQ(item->slideJoint->limits().min, -OngChuyenNuoc::kSlideTravel);
        }
        Place(*item->rb, kOutside);
        item->springJoint->SetEnabled(false);
        Destroy(socket.sceneObject());
        Frames(1);
    }
}

TEST_F(WaterPipeTest, PulledHardOutOfItsSocketItUnplugsAndThenStaysPluggedInTheNextOne) {
    Rigidbody2D& body = *item->GetComponent<Rigidbody2D>();
    Collider& first = Socket(90);
    Rigidbody2D& far = BoxBody("Far Socket", {0, 5}, {1, 1}, RigidbodyType2D::Static);
    far.sceneObject().SetRotation(90);
    Collider& second = *far.GetComponent<BoxCollider2D>();
    second.SetIsTrigger(true);
    item->targets = {&first, &second};
    body.SetPosition(kInside);
    item->slideJoint->SetAngle(90);  // along the item's up axis, the socket's right axis
    item->slideJoint->SetUseLimits(true);
    item->slideJoint->SetConnectedBody(first.GetComponent<Rigidbody2D>());
    Frames(1);
    ASSERT_TRUE(item->connected);
    for (int step = 0; step < 100 && item->connected; ++step) {
        body.AddForce({0, 400});  // out along the socket's right axis, against the slider's end
        Steps(1);
    }
    ASSERT_FALSE(item->connected);
    EXPECT_FALSE(item->slideJoint->enabled());
    item->OnDrag();
    Place(body, {0, 5});
    ASSERT_TRUE(item->connected);
    EXPECT_EQ(item->target.get(), &second);
    Steps(10);  // the pull that unplugged it is not read again from the re-enabled slider
    EXPECT_TRUE(item->connected);
    EXPECT_TRUE(item->slideJoint->enabled());
}

TEST_F(WaterPipeTest, ADropTouchingItShrinksOnlyAfterHalfASecondAndThenVanishes) {
    Frames(1);  // starts
    item->rb->SetBodyType(RigidbodyType2D::Static);
    Place(*item->rb, {0, 0});
    Rigidbody2D& drop = CircleBody("Drop", {0, 0.4f}, 0.2f);
    drop.sceneObject().SetLayer(OngChuyenNuoc::kDropLayer);
    Ref<SceneObject> dropObject(drop.sceneObject());
    // The grace runs out over 25 steps of contact; the scale is untouched until then.
    int steps = 0;
    while (item->hutNuocDelay > 0 && steps < 200) {
        EXPECT_EQ(drop.sceneObject().localScale().x, 1);
        Steps(1);
        ++steps;
    }
    EXPECT_EQ(drop.sceneObject().localScale().x, 1);
    Steps(1);
    EXPECT_LT(drop.sceneObject().localScale().x, 1);
    float lastScale = 1;
    while (dropObject && steps < 1000) {
        lastScale = dropObject->localScale().x;
        Steps(1);
        ++steps;
    }
    EXPECT_FALSE(dropObject);
    EXPECT_NEAR(lastScale, item->waterTargetScale.x, 1e-3f);
}

TEST_F(WaterPipeTest, ATransferNeedsItsSecondSocket) {
    item->targets = {&Socket(90)};
    Frames(1);
    item->CustomCallBack();
    EXPECT_FALSE(item->transporting);
    EXPECT_EQ(item->sceneObject().layer(), 0);
}

}  // namespace
}  // namespace sensortest
