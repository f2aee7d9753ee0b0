// What acts on drops: the lifting zone, the leaning surface and the slasher's push.
#include "SensorScene.h"
#include "game/toolkit/fluids/Water.h"
#include "game/toolkit/fluids/WaterForce.h"
#include "game/toolkit/fluids/WaterSlasher.h"
#include "platform/physics/Physics2D.h"

namespace sensortest {
namespace {

class WaterTest : public SensorScene {};

TEST_F(WaterTest, WaterForceLiftsAndSlowsBodiesOfItsLayersOnly) {
    auto& zone = Area().AddComponent<WaterForce>();
    zone.forceLM = LayerMask::Of(4);
    Rigidbody2D& drop = Floater("Drop", 4);
    Rigidbody2D& other = Floater("Other", 0, {0.5f, 0.5f});
    Place(drop, kInside);
    drop.SetVelocity({1, 0});
    other.SetVelocity({1, 0});
    // Stay callbacks come after a step: the first force moves the body in the second step.
    Steps(2);
    const float keep = WaterForce::kVelocityKeep;
    EXPECT_NEAR(drop.velocity().x, keep * keep, 1e-4f);
    EXPECT_NEAR(drop.velocity().y, zone.force * Time::fixedDeltaTime * keep, 1e-3f);
    EXPECT_EQ(other.velocity(), Vec2(1, 0));
}

TEST_F(WaterTest, WaterStandsUprightWhenStillAndLeansAgainstTheFlow) {
    Physics2D::SetGravity({0, -10});
    Rigidbody2D& a = Floater("A", 4, {5, 0});
    Rigidbody2D& b = Floater("B", 4, {-5, 0});
    auto& water = Object("Water", {0, 3}).AddComponent<Water>();
    water.rbs = {&a, &b};
    Steps(1);
    EXPECT_NEAR(water.sceneObject().rotation(), 0, 1e-3f);
    a.SetVelocity({4, 0});
    b.SetVelocity({6, 0});
    Steps(1);
    EXPECT_NEAR(water.vel.x, 5, 1e-3f);
    // Up along -(5, -10): leaning back to the left of the flow.
    EXPECT_NEAR(water.sceneObject().up().x, -5 / std::sqrt(125.0f), 1e-3f);
    EXPECT_NEAR(water.sceneObject().up().y, 10 / std::sqrt(125.0f), 1e-3f);
}

TEST_F(WaterTest, ASlashPushesTheDropItCutsAndAFastOneFiresItsEventOnce) {
    Rigidbody2D& drop = Floater("Drop", 4, {0, 0});
    Rigidbody2D& blade = CircleBody("Blade", {0, 2}, 0.05f, RigidbodyType2D::Kinematic);
    blade.sceneObject().SetLayer(9);
    auto& slasher = Object("Slasher", {0, 0}).AddComponent<WaterSlasher>();
    slasher.waterLM = LayerMask::Of(4);
    slasher.points = {&blade};
    slasher.pointRad = 0.1f;
    slasher.force = 1;
    slasher.minVelEvt = 10;
    int& slashes = Counter(slasher.slashEvt);
    Frames(1);  // starts: records where the blade is
    blade.SetPosition({0, -2});  // straight down through the drop in one step: 200 units/s
    Steps(1);
    EXPECT_LT(drop.velocity().y, 0);
    EXPECT_EQ(slashes, 1);
    blade.SetPosition({0, 2});  // back up through it at once: too soon for another event
    Steps(1);
    EXPECT_EQ(slashes, 1);
}

}  // namespace
}  // namespace sensortest
