/*
 * Drops balls onto a static ground and tells from their height whether the two collided, under
 * ignored layer pairs, ignored collider pairs and a matrix loaded from the content table. Rules
 * are set before the bodies meet in some tests and while they already touch in others, where the
 * contact has to end. The recorder's enter and exit counts show that a contact changes state once
 * and is not reported again.
 */
#include "PhysicsTestScene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayerTable.h"

using namespace physicstest;

namespace {

using FilteringTest = PhysicsTest;

// The ground's top is at y = 0, so a resting ball of radius 0.25 has its centre near 0.25. A ball
// that passes through from y = 1 is near -3.9 after a second.
bool RestsOnTheGround(const Rigidbody2D& ball) { return ball.position().y > 0; }

struct LayerCase {
    const char* name;
    int ballLayer, groundLayer;
    std::vector<std::pair<int, int>> ignored;
    bool collides;
};

// PhysicsTest is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, BallRestsOrFallsThroughAsTheMatrixSays) {
    const LayerCase& c = GetParam();
    for (auto [a, b] : c.ignored) Physics2D::IgnoreLayerCollision(a, b);
    Ground().sceneObject().SetLayer(c.groundLayer);
    Rigidbody2D& ball = CircleBody("ball", {0, 1}, 0.25f);
    ball.sceneObject().SetLayer(c.ballLayer);
    Seconds(1);
    EXPECT_EQ(RestsOnTheGround(ball), c.collides);
    // Asked with the layers swapped, since an ignored pair must hold in both orders.
    for (auto [a, b] : c.ignored) EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(b, a));
}

// PairIgnored lists the ground's layer first, the reverse of the ball and ground order.
// OtherPairIgnored names both layers in use but never together, so 3 and 4 still collide.
INSTANTIATE_TEST_SUITE_P(Layers, LayerMatrixTest,
                         ::testing::Values(LayerCase{"EverythingCollides", 3, 4, {}, true},
                                           LayerCase{"PairIgnored", 3, 4, {{4, 3}}, false},
                                           LayerCase{"OtherPairIgnored", 3, 4, {{3, 3}, {4, 5}}, true},
                                           LayerCase{"SameLayerIgnored", 7, 7, {{7, 7}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilteringTest, ChangingALayerRefiltersExistingContacts) {
    Ground();
    Rigidbody2D& ball = CircleBody("ball", {0, 0.25f}, 0.25f);
    auto& rec = ball.sceneObject().AddComponent<EventRecorder>();
    // The ground stays on layer 0, so this rule does nothing until the ball moves to layer 8.
    world.IgnoreLayerCollision(0, 8);
    Seconds(0.5);
    ASSERT_TRUE(RestsOnTheGround(ball));
    ball.sceneObject().SetLayer(8);
    Seconds(0.5);
    EXPECT_FALSE(RestsOnTheGround(ball));
    EXPECT_EQ(rec.Count("CollisionExit"), 1);

    // Half a second of falling has put the ball about 1.2 m down. It needs lifting above the
    // ground and stopping before a new landing can be counted.
    ball.SetPosition({0, 1});
    ball.SetVelocity({});
    ball.sceneObject().SetLayer(0);
    Seconds(1);
    EXPECT_TRUE(RestsOnTheGround(ball));
    EXPECT_EQ(rec.Count("CollisionEnter"), 2);
}

TEST_F(FilteringTest, IgnoringALayerPairRefiltersWhatAlreadyTouches) {
    Ground();
    Rigidbody2D& ball = CircleBody("ball", {0, 0.25f}, 0.25f);
    ball.sceneObject().SetLayer(3);
    Seconds(0.5);
    ASSERT_TRUE(RestsOnTheGround(ball));
    // Neither object changes its layer here, so the change of the matrix alone must end the
    // existing contact.
    Physics2D::IgnoreLayerCollision(0, 3);
    Seconds(0.5);
    EXPECT_FALSE(RestsOnTheGround(ball));
}

TEST_F(FilteringTest, IgnoredPairPassesThroughWhileOthersCollide) {
    auto& ground = Ground();
    Rigidbody2D& ghost = CircleBody("ghost", {-1, 1}, 0.25f);
    Rigidbody2D& solid = CircleBody("solid", {1, 1}, 0.25f);
    auto& ghostShape = *ghost.sceneObject().GetComponent<CircleCollider2D>();
    Physics2D::IgnoreCollision(ghostShape, ground);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(ground, ghostShape));
    ghostShape.SetEnabled(false);  // kept while switched off
    ghostShape.SetEnabled(true);
    Seconds(1);
    EXPECT_FALSE(RestsOnTheGround(ghost));
    EXPECT_TRUE(RestsOnTheGround(solid));

    // Passing false lifts the rule again; the ghost then has to land like the solid ball.
    Physics2D::IgnoreCollision(ghostShape, ground, false);
    ghost.SetPosition({-1, 1});
    ghost.SetVelocity({});
    Seconds(1);
    EXPECT_TRUE(RestsOnTheGround(ghost));
}

TEST_F(FilteringTest, IgnoringATouchingPairEndsTheContact) {
    auto& ground = Ground();
    Rigidbody2D& ball = CircleBody("ball", {0, 0.25f}, 0.25f);
    auto& rec = ball.sceneObject().AddComponent<EventRecorder>();
    Seconds(0.5);
    // The ball has been resting for half a second, so the ignored pair has a live contact to end,
    // with exactly one exit event.
    Physics2D::IgnoreCollision(*ball.sceneObject().GetComponent<CircleCollider2D>(), ground);
    Seconds(0.5);
    EXPECT_EQ(rec.Count("CollisionExit"), 1);
    EXPECT_FALSE(RestsOnTheGround(ball));
}

TEST_F(FilteringTest, IgnoredPairIsForgottenWhenAColliderIsDestroyed) {
    auto& ground = Ground();
    Rigidbody2D& first = CircleBody("first", {0, 1}, 0.25f);
    Physics2D::IgnoreCollision(*first.sceneObject().GetComponent<CircleCollider2D>(), ground);
    Destroy(first.sceneObject());
    // The frame lets the destruction finish before the second ball is created, so that its handle
    // slot can be free for reuse.
    Frames(1);
    // The new ball may reuse the destroyed one's handle slot; it must not inherit the pair.
    Rigidbody2D& second = CircleBody("second", {0, 1}, 0.25f);
    auto& shape = *second.sceneObject().GetComponent<CircleCollider2D>();
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(shape, ground));
    Seconds(1);
    EXPECT_TRUE(RestsOnTheGround(second));
}

TEST_F(FilteringTest, TheContentLayerTableDrivesTheWorld) {
    const PhysicsLayerTable table = PhysicsLayerTable::Load(PhysicsLayerTable::DefaultFile());
    // Just the matrix is passed on. ApplyNames is not called, so the shared layer names stay as
    // they were and need no reset.
    world.SetLayerMatrix(table.matrix);
    Ground();
    Rigidbody2D& released = CircleBody("released", {-1, 1}, 0.25f);
    released.sceneObject().SetLayer(1);  // TransparentFX passes through everything
    Rigidbody2D& drop = CircleBody("drop", {1, 1}, 0.25f);
    drop.sceneObject().SetLayer(4);
    Seconds(1);
    EXPECT_FALSE(RestsOnTheGround(released));
    EXPECT_TRUE(RestsOnTheGround(drop));
}

}  // namespace
