/*
 * Sends bodies into a kill area and checks what becomes of them. The fixture makes the area react
 * to layer 4 and gathers the bodies it reports in told. An item is destroyed or switched off
 * without a report, while a loose body is stopped, switched off and reported. A body whose
 * collider sits on a child object, or that is on layer 5, is left alone.
 */
#include "SensorScene.h"
#include "game/toolkit/sensors/AreaKill.h"

namespace sensortest {
namespace {

class AreaKillTest : public SensorScene {
protected:
    AreaKillTest() {
        kill.triggerLM = LayerMask::Of(4);
        kill.killCallback.Subscribe([this](Rigidbody2D& body) { told.push_back(&body); });
    }

    AreaKill& kill = Area("Kill").AddComponent<AreaKill>();
    std::vector<Rigidbody2D*> told;
};

TEST_F(AreaKillTest, AnItemIsDestroyedOrSwitchedOffAndNotReported) {
    for (bool disableKill : {false, true}) {
        SCOPED_TRACE(disableKill ? "switched off" : "destroyed");
        kill.disableKill = disableKill;
        // The item sits on the root; the body that falls in is its child.
        SceneObject& root = Object(disableKill ? "Kept item" : "Gone item", kOutside);
        root.AddComponent<QUADEO>();
        // The Ref turns false once the object is destroyed, whereas the plain reference root would
        // dangle, so the checks after the fall go through item.
        Ref<SceneObject> item(root);
        SceneObject& part = Object("Part", {0, 0}, &root);
        part.SetLayer(4);
        auto& body = part.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0);
        part.AddComponent<CircleCollider2D>().SetRadius(0.25f);
        Place(body, kInside);
        if (disableKill) {
            ASSERT_TRUE(item);
            EXPECT_FALSE(item->activeSelf());
        } else {
            EXPECT_FALSE(item);
        }
        EXPECT_TRUE(told.empty());
    }
}

TEST_F(AreaKillTest, ALooseBodyIsStoppedSwitchedOffAndReported) {
    Rigidbody2D& drop = Floater("Drop", 4, {0, 3});
    drop.SetGravityScale(1);
    Steps(60);
    // Comparing the whole vector also proves that the body was reported exactly once during the 60
    // steps.
    ASSERT_EQ(told, (std::vector<Rigidbody2D*>{&drop}));
    EXPECT_FALSE(drop.sceneObject().activeSelf());
    EXPECT_EQ(drop.velocity().x, 0);
    EXPECT_EQ(drop.velocity().y, 0);
    EXPECT_EQ(kill.rb.get(), &drop);
}

TEST_F(AreaKillTest, OnlyABodyOnTheEnteringCollidersOwnObjectOnAKilledLayerCounts) {
    // The collider is a child of its body's object: nothing happens.
    SceneObject& holderObject = Object("Holder", kOutside);
    holderObject.SetLayer(4);
    auto& holder = holderObject.AddComponent<Rigidbody2D>();
    holder.SetGravityScale(0);
    SceneObject& shell = Object("Shell", {0, 0}, &holder.sceneObject());
    shell.SetLayer(4);
    shell.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    // With an item present, a wrong match would destroy or switch off the holder, and kept can
    // detect either.
    holderObject.AddComponent<QUADEO>();
    Ref<SceneObject> kept(holderObject);
    Place(holder, kInside);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->activeSelf());
    // Still null from the start of this test, so the collider on the child did not lead to the
    // parent's body.
    EXPECT_EQ(kill.rb.get(), nullptr);

    Rigidbody2D& elsewhere = Floater("Other layer", 5);
    Place(elsewhere, kInside);
    EXPECT_TRUE(elsewhere.sceneObject().activeSelf());
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace sensortest
