/*
 * Checks that scene objects and their Box2D bodies keep the same pose in both directions, and that
 * colliders follow changes in the object tree. A move of an object or its parent reaches the body
 * by the next step or query, and a body's own motion is written back to its object.
 * FixtureRebuildTest marks fixtures to see which ones a change replaces. Further tests reparent
 * and scale objects, then look at the body a collider hangs on or probe points around its expected
 * edges.
 */
#include "PhysicsTestScene.h"
#include "platform/physics/Physics2D.h"

using namespace physicstest;

namespace {

using TransformSyncTest = PhysicsTest;

// Switches gravity off and hands the same body back, so it can wrap the call that makes it.
// Without gravity just the moves under test change the pose.
Rigidbody2D& Floating(Rigidbody2D& rb) {
    rb.SetGravityScale(0);
    return rb;
}

TEST_F(TransformSyncTest, MovingTheObjectOrItsParentTeleportsTheBodyBeforeTheNextStep) {
    SceneObject& holder = Object("holder", {0, 0});
    SceneObject& o = Object("ball", {1, 0}, &holder);
    auto& rb = Floating(o.AddComponent<Rigidbody2D>());
    o.AddComponent<CircleCollider2D>();
    Steps(1);

    struct Move {
        const char* what;
        std::function<void()> apply;
        Vec2 position;
        float rotation;
    };
    // The rows build on one another. Moving the parent by -2 takes x from 4 to 2. Turning it by 90
    // degrees about (-2, 0) then carries the offset (4, 4) to (-4, 4), so the body lands at (-6,
    // 4) with 45 + 90 = 135 degrees.
    const std::vector<Move> moves = {
        {"object", [&] { o.SetPosition({3, 4}); }, {3, 4}, 0},
        {"object again", [&] { o.Translate({1, 0}); }, {4, 4}, 0},
        {"rotation", [&] { o.SetRotation(45); }, {4, 4}, 45},
        {"parent", [&] { holder.SetPosition({-2, 0}); }, {2, 4}, 45},
        {"parent rotation", [&] { holder.SetRotation(90); }, {-6, 4}, 135},
    };
    for (const Move& m : moves) {
        m.apply();
        Steps(1);
        EXPECT_NEAR(rb.position().x, m.position.x, 1e-4f) << m.what;
        EXPECT_NEAR(rb.position().y, m.position.y, 1e-4f) << m.what;
        EXPECT_NEAR(rb.rotation(), m.rotation, 1e-3f) << m.what;
    }
}

TEST_F(TransformSyncTest, BodyPosesAreWrittenBackAndLaterMovesStillHeard) {
    Rigidbody2D& rb = CircleBody("ball", {0, 10}, 0.5f);
    // Each round lets the body write its pose to the object and then moves the object, so a
    // write-back must not hide the move that comes after it.
    for (int round = 0; round < 3; ++round) {
        Steps(5);
        EXPECT_EQ(rb.sceneObject().position().xy(), rb.position());
        EXPECT_LT(rb.position().y, 10);
        rb.sceneObject().SetPosition({static_cast<float>(round), 10});
        Steps(1);
        EXPECT_NEAR(rb.position().x, static_cast<float>(round), 1e-6f);
        EXPECT_GT(rb.position().y, 9.9f);  // restarted from the new place, not from where it fell to
    }
}

TEST_F(TransformSyncTest, SettingTheBodyPoseMovesTheObjectAtOnce) {
    Rigidbody2D& rb = Floating(CircleBody("ball", {0, 0}, 0.5f));
    rb.SetPosition({2, 3});
    rb.SetRotation(30);
    // Read before a step runs, so the setters themselves have to update the object.
    EXPECT_EQ(rb.sceneObject().position().xy(), Vec2(2, 3));
    EXPECT_FLOAT_EQ(rb.sceneObject().rotation(), 30);
    Steps(1);
    EXPECT_NEAR(rb.position().x, 2, 1e-6f);
    rb.sceneObject().SetPosition({5, 5});  // still heard after the body's own write
    Steps(1);
    EXPECT_NEAR(rb.position().x, 5, 1e-6f);
}

class FixtureRebuildTest : public PhysicsTest {
protected:
    FixtureRebuildTest() {
        SceneObject& cart = Object("cart", {0, 0});
        body = &Floating(cart.AddComponent<Rigidbody2D>());
        for (int i = 0; i < 3; ++i) {
            SceneObject& part = Object("part" + std::to_string(i), {static_cast<float>(i), 0}, &cart);
            parts.push_back(&part.AddComponent<BoxCollider2D>());
        }
        // A step has to come before Snapshot, which takes the front fixture of each part and needs
        // one to be there.
        Steps(1);
        Snapshot();
    }
    /// Box2D reuses a freed fixture's memory, so mark the fixtures instead: a rebuilt one comes
    /// back with the collider's own friction.
    static constexpr float kMark = 0.123f;
    void Snapshot() {
        for (BoxCollider2D* p : parts) p->fixtures().front()->SetFriction(kMark);
    }
    /// Which parts got new fixtures since the snapshot.
    std::vector<bool> Rebuilt() const {
        std::vector<bool> r;
        // An exact comparison works here, because an untouched fixture returns the very float that
        // was stored in it.
        for (BoxCollider2D* p : parts) r.push_back(p->fixtures().front()->GetFriction() != kMark);
        return r;
    }
    Rigidbody2D* body = nullptr;
    std::vector<BoxCollider2D*> parts;
};

TEST_F(FixtureRebuildTest, OnlyTheFixturesConcernedAreRebuilt) {
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<bool> rebuilt;
    };
    // Fixtures are placed relative to the body, so moving or turning the whole cart leaves them
    // alone, while shifting or scaling one part replaces that part's fixture. A new layer needs no
    // new fixture. Scaling the cart changes the size of all three parts, so all are rebuilt.
    const std::vector<Change> changes = {
        {"size of one part", [&] { parts[1]->SetSize({2, 2}); }, {false, true, false}},
        {"moving the body's object", [&] { body->sceneObject().SetPosition({5, 5}); }, {false, false, false}},
        {"turning the body by its object", [&] { body->sceneObject().SetRotation(20); }, {false, false, false}},
        {"moving one part", [&] { parts[2]->sceneObject().SetLocalPosition({3, 1}); }, {false, false, true}},
        {"scaling one part", [&] { parts[0]->sceneObject().SetLocalScale({2, 1, 1}); }, {true, false, false}},
        {"layer of one part", [&] { parts[1]->sceneObject().SetLayer(3); }, {false, false, false}},
        {"scaling the body's object", [&] { body->sceneObject().SetLocalScale({1, 2, 1}); }, {true, true, true}},
    };
    for (const Change& c : changes) {
        c.apply();
        Steps(1);
        EXPECT_EQ(Rebuilt(), c.rebuilt) << c.what;
        // Marks the new fixtures too, so that the next row shows just its own changes.
        Snapshot();
    }
}

TEST_F(FixtureRebuildTest, FixturesStayPutUnderABodyThatMovesByItself) {
    body->SetGravityScale(1);
    // The cart falls and takes the parts' objects along, yet their places relative to the body
    // stay the same.
    Steps(20);
    EXPECT_EQ(Rebuilt(), std::vector<bool>(3, false));
}

TEST_F(TransformSyncTest, ColliderBelongsToTheNearestBodyOnItsObjectOrAbove) {
    SceneObject& root = Object("root", {0, 0});
    auto& rootBody = Floating(root.AddComponent<Rigidbody2D>());
    SceneObject& arm = Object("arm", {1, 0}, &root);
    SceneObject& hand = Object("hand", {1, 0}, &arm);
    auto& grip = hand.AddComponent<CircleCollider2D>();
    SceneObject& loose = Object("loose", {9, 9});
    auto& pebble = loose.AddComponent<CircleCollider2D>();
    Steps(1);
    // The arm in between has no body, so the search goes on up to root. A collider that finds none
    // at all sits on the world's static body.
    EXPECT_EQ(grip.attachedRigidbody(), &rootBody);
    EXPECT_EQ(grip.fixtures().front()->GetBody(), rootBody.box2dBody());
    EXPECT_EQ(pebble.attachedRigidbody(), nullptr);
    EXPECT_EQ(pebble.fixtures().front()->GetBody(), world.staticBody());

    auto& armBody = Floating(arm.AddComponent<Rigidbody2D>());  // a nearer body takes it over
    Steps(1);
    EXPECT_EQ(grip.attachedRigidbody(), &armBody);
    // The collider is handed over, not shared, so the former body's list must be empty.
    EXPECT_EQ(rootBody.attachedColliders().size(), 0u);

    arm.SetParent(nullptr);
    // Hand has to leave arm as well, since arm took its own body along.
    hand.SetParent(&loose);  // no body on the way up any more
    Steps(1);
    EXPECT_EQ(grip.attachedRigidbody(), nullptr);
    EXPECT_EQ(grip.fixtures().front()->GetBody(), world.staticBody());

    hand.SetParent(&root);
    Steps(1);
    EXPECT_EQ(grip.attachedRigidbody(), &rootBody);
    // Destroys the component alone: root keeps its child, and grip is left without a body.
    Destroy(rootBody);
    Frames(1);
    EXPECT_EQ(grip.attachedRigidbody(), nullptr);
}

TEST_F(TransformSyncTest, ChildColliderUnderAScaledParentHasTheScaledSize) {
    SceneObject& parent = Object("parent", {0, 0});
    parent.SetLocalScale({2, 3, 1});
    Floating(parent.AddComponent<Rigidbody2D>());
    SceneObject& child = Object("child", {1, 0}, &parent);  // at world x 2
    child.AddComponent<BoxCollider2D>().SetSize({1, 1});
    SceneObject& wheel = Object("wheel", {0, 2}, &parent);  // at world y 6
    wheel.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    Steps(1);
    // The box spans x 1..3 and y -1.5..1.5; the circle's radius grows with the larger scale, 3.
    struct Probe {
        Vec2 point;
        bool inside;
    };
    // The circle has the radius 0.5 * 3 = 1.5 round (0, 6), so its top is at 7.5. The last probe,
    // 1.45 to the left, shows that the larger scale counts across as well, where the x scale of 2
    // would give a radius of just 1.
    for (const Probe& p : std::vector<Probe>{{{2.95f, 1.45f}, true},
                                             {{3.05f, 0}, false},
                                             {{2, -1.55f}, false},
                                             {{0, 7.45f}, true},
                                             {{0, 7.55f}, false},
                                             {{-1.45f, 6}, true}})
        EXPECT_EQ(Physics2D::OverlapPoint(p.point) != nullptr, p.inside) << p.point.x << ", " << p.point.y;
}

TEST_F(TransformSyncTest, CollidersWithoutABodyAreRebuiltWhereTheyAreMoved) {
    auto& wall = Ground({0, 0}, {1, 1}, "wall");
    Steps(1);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    // There is no body to teleport here, so the fixture itself has to be replaced, and the old
    // place must be empty at once.
    wall.sceneObject().SetPosition({5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // queries bring the world up to date first
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), &wall);
}

}  // namespace
