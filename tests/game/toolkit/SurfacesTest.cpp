// The collider filters and the surfaces that stop, slow, straighten and catch bodies.
#include "SensorScene.h"
#include "game/toolkit/filters/IgnoreColliderGroup.h"
#include "game/toolkit/filters/IgnoreColliders.h"
#include "game/toolkit/filters/IgnoreOtherCols.h"
#include "game/toolkit/surfaces/ObjStabilize.h"
#include "game/toolkit/surfaces/Rigidbody.h"
#include "game/toolkit/surfaces/SLowZone.h"
#include "game/toolkit/surfaces/StickySurface.h"
#include "game/toolkit/surfaces/Velcro.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"

namespace sensortest {
namespace {

// Puts filters and surface components on small scenes and checks their effect on real contacts,
// velocities and angles. Frames(1) gives a component its start, where filters read their collider
// lists and the stabilizer its rest angle, so fields are filled in before it. Steps then runs the
// physics in which the surfaces act on bodies. The surface fixtures keep the bodies and the
// component under test as members, and each test changes layers, values or speeds before it steps.
class FiltersTest : public SensorScene {
protected:
    /// Floating boxes stacked on one spot: colliding ones push each other apart.
    std::vector<Rigidbody2D*> Stack(const std::string& name, int count, Vec2 spot) {
        std::vector<Rigidbody2D*> bodies;
        for (int i = 0; i < count; ++i) {
            Rigidbody2D& body = BoxBody(name + " " + std::to_string(i), spot, {0.5f, 0.5f});
            // Without gravity, only a push from another box can move one off the spot.
            body.SetGravityScale(0);
            bodies.push_back(&body);
        }
        return bodies;
    }
    static std::vector<Ref<Collider>> CollidersOf(const std::vector<Rigidbody2D*>& bodies) {
        std::vector<Ref<Collider>> cols;
        for (Rigidbody2D* body : bodies) cols.emplace_back(body->GetComponent<Collider>());
        return cols;
    }
    // One body off the spot by more than 0.0001 is enough.
    static bool Moved(const std::vector<Rigidbody2D*>& bodies, Vec2 spot) {
        for (Rigidbody2D* body : bodies)
            if (Vec2::Distance(body->position(), spot) > 1e-4f) return true;
        return false;
    }
};

TEST_F(FiltersTest, IgnoreColliderGroupOfOneDoesNothingAndOfThreeLetsNoTwoCollide) {
    struct Case {
        int count;
        Vec2 spot;
    };
    // The two spots are 8 units apart, so the boxes of the second case never meet those left over
    // from the first.
    for (const Case& c : {Case{1, {-4, 0}}, Case{3, {4, 0}}}) {
        SCOPED_TRACE(c.count);
        auto group = Stack("Grouped", c.count, c.spot);
        auto& filter = Object("Group", c.spot).AddComponent<IgnoreColliderGroup>();
        // Must be set before the frame below, because the filter pairs its colliders when it
        // starts.
        filter.cols = CollidersOf(group);
        auto outsider = Stack("Outsider", 1, c.spot);
        Frames(1);  // the filter starts
        for (const auto& a : filter.cols) {
            for (const auto& b : filter.cols) {
                // A collider is not paired with itself, so the group of one has no pair to check
                // here.
                if (a != b) {
                    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*a, *b));
                }
            }
        }
        // The outsider shares the spot but is not in the list, so its pairs stay untouched.
        EXPECT_FALSE(Physics2D::GetIgnoreCollision(*filter.cols[0], *outsider[0]->GetComponent<Collider>()));
        Steps(10);
        EXPECT_TRUE(Moved(outsider, c.spot));  // the outsider still collides with the group
    }
    // Without the outsider, three grouped boxes on one spot stay where they are.
    auto alone = Stack("Alone", 3, {0, 4});
    // The boxes overlap from the beginning, so they stay put only if the pairs are ignored before
    // the first physics step can part them.
    Object("Alone group", {0, 4}).AddComponent<IgnoreColliderGroup>().cols = CollidersOf(alone);
    Steps(10);
    EXPECT_FALSE(Moved(alone, {0, 4}));
}

TEST_F(FiltersTest, IgnoreCollidersTakesTheCollidersActiveBelowItWhenItStarts) {
    SceneObject& root = Object("Root", {0, 0});
    auto& own = root.AddComponent<CircleCollider2D>();
    auto& child = Object("Child", {1, 0}, &root).AddComponent<BoxCollider2D>();
    SceneObject& off = Object("Off", {2, 0}, &root);
    auto& hidden = off.AddComponent<BoxCollider2D>();
    // Switched off before the filter starts, so its collider is not among those collected.
    off.SetActive(false);
    root.AddComponent<IgnoreColliders>();
    Frames(1);
    // Back on before the checks: a collider that becomes active after the start is not added
    // later.
    off.SetActive(true);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(own, child));
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(own, hidden));
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(child, hidden));
}

TEST_F(FiltersTest, IgnoreOtherColsPairsEachOtherColliderWithEverySelfColliderOnly) {
    auto self = CollidersOf(Stack("Self", 3, {0, 0}));
    auto other = CollidersOf(Stack("Other", 2, {3, 0}));
    auto& filter = Object("Filter", {0, 0}).AddComponent<IgnoreOtherCols>();
    // One collider goes into the single field and two into the list, so the six pairs below show
    // that both are used together.
    filter.selfCol = self[0];
    filter.selfCols = {self[1], self[2]};
    filter.otherCols = other;
    Frames(1);
    for (const auto& o : other)
        for (const auto& s : self) EXPECT_TRUE(Physics2D::GetIgnoreCollision(*o, *s));
    // Pairs within one side are left alone: the filter only crosses the two sides.
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*self[0], *self[1]));
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*other[0], *other[1]));
}

TEST_F(FiltersTest, IgnoreOtherColsWithoutSelfColUsesTheListAlone) {
    auto self = CollidersOf(Stack("Self", 1, {0, 0}));
    auto other = CollidersOf(Stack("Other", 1, {3, 0}));
    auto& filter = Object("Filter", {0, 0}).AddComponent<IgnoreOtherCols>();
    // selfCol stays null and must be passed over without stopping the pairing of the list.
    filter.selfCols = self;
    filter.otherCols = other;
    Frames(1);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*other[0], *self[0]));
}

/// A static 2 × 2 trigger zone at the origin halting bodies on layer 4.
class SLowZoneTest : public SensorScene {
protected:
    // Member initialisers run before the constructor's body, so `zone` already exists here
    // although it is declared below.
    SLowZoneTest() { zone.slowLM = LayerMask::Of(4); }
    SLowZone& zone = Area("Zone").AddComponent<SLowZone>();
};

TEST_F(SLowZoneTest, ABodyInsideHasZeroVelocityAfterEveryStepButKeepsSpinning) {
    Rigidbody2D& body = Floater("Body", 4, {0, 0.5f});
    // Gravity gives the body new speed in each step, so a zero afterwards shows that the zone
    // halts it every time, not just on entry.
    body.SetGravityScale(1);
    // Drag would slow the spin by itself and hide whether the zone leaves it alone.
    body.SetAngularDrag(0);
    body.SetAngularVelocity(90);
    for (int step = 0; step < 10; ++step) {
        Steps(1);
        SCOPED_TRACE(step);
        EXPECT_EQ(body.velocity(), Vec2(0, 0));
        EXPECT_NEAR(body.angularVelocity(), 90, 1e-3f);
    }
    // The zone keeps hold of the body it halted.
    EXPECT_EQ(zone.rb.get(), &body);
}

TEST_F(SLowZoneTest, ItHaltsTheBodyAboveAColliderAndSkipsOtherLayersAndLooseColliders) {
    Rigidbody2D& holder = Floater("Holder", 0, {0, 0});
    holder.SetVelocity({1, 0});
    // The layer is tested on the collider's own object: the body is on layer 0 and its child on 4,
    // and the body above is the one halted.
    SceneObject& part = Object("Part", {0, 0}, &holder.sceneObject());
    part.SetLayer(4);
    part.AddComponent<CircleCollider2D>().SetRadius(0.1f);
    Rigidbody2D& elsewhere = Floater("Other layer", 5, {-0.5f, 0.5f});
    elsewhere.SetVelocity({0, 1});
    // On the right layer but with no body above it, so there is nothing to halt, and it must not
    // replace `rb`.
    SceneObject& loose = Object("Loose", {0.5f, 0});
    loose.SetLayer(4);
    loose.AddComponent<CircleCollider2D>().SetRadius(0.1f);
    Steps(2);
    EXPECT_EQ(holder.velocity(), Vec2(0, 0));
    // It started at 1; the margin leaves room for a little drag.
    EXPECT_GT(elsewhere.velocity().y, 0.9f);
    EXPECT_EQ(zone.rb.get(), &holder);
}

/// A box sliding along a floor on layer 9 at 3 units/s.
class StickySurfaceTest : public SensorScene {
protected:
    StickySurfaceTest() {
        floor.sceneObject().SetLayer(9);
        floor.SetMaterial({0, 0});  // no friction: only the surface slows it
        box.SetGravityScale(1);
        box.GetComponent<Collider>()->SetMaterial({0, 0});
        sticky.lm = LayerMask::Of(9);
    }
    // Clears the spin as well, so that each run starts from the same motion.
    void Slide() {
        box.SetVelocity({3, 0});
        box.SetAngularVelocity(0);
    }

    BoxCollider2D& floor = Ground();
    // Half its height of 0.5 is 0.25, so its underside starts at y = 0.
    Rigidbody2D& box = BoxBody("Box", {0, 0.25f}, {0.5f, 0.5f});
    // Has to be declared after `box`, since members are initialised in order and this one is added
    // to the box's object.
    StickySurface& sticky = box.sceneObject().AddComponent<StickySurface>();
};

TEST_F(StickySurfaceTest, AValueOfOneChangesNothingAndZeroStopsTheBodyDead) {
    struct Case {
        float stickValue;
        float speedAfter;
    };
    // The value acts as the share of speed kept: 1 leaves the 3 units/s, 0 leaves nothing.
    for (const Case& c : {Case{1, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.stickValue);
        sticky.stickValue = c.stickValue;
        // Lets the contact form before the box is pushed, so the five steps after it run with the
        // surface touching.
        Steps(2);
        Slide();
        Steps(5);
        EXPECT_NEAR(box.velocity().x, c.speedAfter, 1e-3f);
        EXPECT_NEAR(box.velocity().y, 0, 1e-3f);
        EXPECT_NEAR(box.angularVelocity(), 0, 1e-3f);
    }
}

TEST_F(StickySurfaceTest, ContactsOnOtherLayersDoNotStick) {
    // The strongest setting: if the layer mask let the floor through, the box would stop dead.
    sticky.stickValue = 0;
    sticky.lm = LayerMask::Of(8);
    Steps(2);
    Slide();
    Steps(5);
    EXPECT_NEAR(box.velocity().x, 3, 1e-3f);
}

TEST_F(StickySurfaceTest, TheLayerTestedIsTheOtherBodysObjectNotItsCollidersObject) {
    struct Case {
        int bodyLayer;
        int colliderLayer;
        float speedAfter;
    };
    sticky.stickValue = 0;
    // Leaves the slab as the only thing under the box, as the floor on layer 9 would stick by
    // itself.
    floor.sceneObject().SetActive(false);
    for (const Case& c : {Case{9, 0, 0}, Case{0, 9, 3}}) {
        SCOPED_TRACE(c.bodyLayer);
        Rigidbody2D& slab = BoxBody("Slab", {0, -0.5f}, {20, 1}, RigidbodyType2D::Static);
        // BoxBody puts a collider on the body's own object. It goes at once, so contact is made
        // only through the child, whose layer can differ from the body's.
        DestroyImmediate(*slab.GetComponent<BoxCollider2D>());
        slab.sceneObject().SetLayer(c.bodyLayer);
        SceneObject& shape = Object("SlabShape", {0, 0}, &slab.sceneObject());
        shape.SetLayer(c.colliderLayer);
        auto& top = shape.AddComponent<BoxCollider2D>();
        top.SetSize({20, 1});
        top.SetMaterial({0, 0});
        // The case before may have slid the box away, so each one starts from the same place.
        box.SetPosition({0, 0.25f});
        Steps(2);
        Slide();
        Steps(5);
        EXPECT_NEAR(box.velocity().x, c.speedAfter, 1e-3f);
        // Removed at once, or the first slab, on layer 9, would still stop the box in the second
        // case.
        DestroyImmediate(slab.sceneObject());
    }
}

class ObjStabilizeTest : public SensorScene {};

TEST_F(ObjStabilizeTest, HalvesTheTiltFromItsRestAngleOnEveryStep) {
    Rigidbody2D& body = BoxBody("Tilted", {0, 0}, {1, 0.2f});
    body.SetGravityScale(0);
    // Set before the frame in which the component starts, since the angle it has then becomes the
    // rest angle.
    body.SetRotation(10);
    auto& stabilize = body.sceneObject().AddComponent<ObjStabilize>();
    stabilize.angleStabilize = true;
    Frames(1);  // it starts: the rest angle is 10
    EXPECT_FLOAT_EQ(stabilize.restAngle, 10);
    // 40 degrees from rest, so three halvings leave 20, 10 and 5.
    body.SetRotation(50);
    // With no spin left, the rotation changes only through the halving.
    body.SetAngularVelocity(0);
    for (float tilt : {20.f, 10.f, 5.f}) {
        Steps(1);
        EXPECT_NEAR(body.rotation() - 10, tilt, 1e-3f);
    }
    // The offset is the tilt found at the start of the last step, 10, before it was halved to 5.
    EXPECT_NEAR(stabilize.angleOffset, 10, 1e-3f);
}

TEST_F(ObjStabilizeTest, WithoutAngleStabilizeTheTiltStays) {
    Rigidbody2D& body = BoxBody("Tilted", {0, 0}, {1, 0.2f});
    body.SetGravityScale(0);
    body.sceneObject().AddComponent<ObjStabilize>();
    Frames(1);
    // 40 degrees from the rest angle of 0, and nothing else turns the body back.
    body.SetRotation(40);
    Steps(3);
    EXPECT_NEAR(body.rotation(), 40, 1e-3f);
}

/// A floating pad with a velcro hinge, thrown at things.
class VelcroTest : public SensorScene {
protected:
    VelcroTest() {
        // The velcro finds its hinge already set when the scope ends and it wakes.
        Runtime::BuildScope scope(runtime);  // wired before it wakes, as content is
        pad = &BoxBody("Pad", {0, 0}, {0.5f, 0.5f});
        pad->SetGravityScale(0);
        hinge = &pad->sceneObject().AddComponent<HingeJoint2D>();
        velcro = &pad->sceneObject().AddComponent<Game::Velcro>();
        velcro->velcroHingeJoint = hinge;
    }
    // Sets position and speed together, so one pad can be sent at several targets in turn.
    void Throw(Vec2 from, Vec2 velocity) {
        pad->SetPosition(from);
        pad->SetVelocity(velocity);
    }

    Rigidbody2D* pad = nullptr;
    HingeJoint2D* hinge = nullptr;
    Game::Velcro* velcro = nullptr;
};

TEST_F(VelcroTest, AStaticColliderWithoutABodyIsSkippedAndALaterBodyIsCaught) {
    int& catches = Counter(velcro->onCollisionEnter);
    EXPECT_FALSE(hinge->enabled());
    Ground({0, -2}, {4, 1}, "Wall");
    // The wall's top is at -1.5 and the pad's underside at -1.45, so at 2 units/s they touch after
    // about 0.025 s.
    Throw({0, -1.2f}, {0, -2});
    Steps(15);
    EXPECT_FALSE(hinge->enabled());
    // The wall has no body to hang the hinge on, and touching it must not use up the single catch.
    EXPECT_EQ(catches, 0);

    Rigidbody2D& ball = Floater("Ball", 0, {3, 0});
    Throw({2, 0}, {3, 0});
    Steps(15);
    EXPECT_TRUE(hinge->enabled());
    EXPECT_EQ(hinge->connectedBody().get(), &ball);
    EXPECT_EQ(catches, 1);

    // Both are stopped so that the pair does not drift out of the second body's path.
    pad->SetVelocity({0, 0});
    ball.SetVelocity({0, 0});
    // Placed relative to the pad, which has moved since it was thrown.
    Rigidbody2D& second = Floater("Second", 0, pad->position() + Vec2(0, 1));
    second.SetVelocity({0, -4});
    Steps(20);
    EXPECT_EQ(hinge->connectedBody().get(), &ball);  // it catches once
    EXPECT_EQ(catches, 1);
}

class RigidbodyExtensionTest : public SensorScene {
protected:
    Rigidbody2D& body = Floater("Body", 0, {0, 0});
    // Declared after `body`, whose object it is added to.
    Game::Extensions::Rigidbody& extension = body.sceneObject().AddComponent<Game::Extensions::Rigidbody>();
};

TEST_F(RigidbodyExtensionTest, FreezesEachAxisKeepingTheOtherConstraints) {
    // Starts with a constraint the extension does not handle, to show that it changes single flags
    // and does not overwrite the whole set.
    body.SetConstraints(kFreezeRotation);
    extension.FreezePositionX(true);
    EXPECT_EQ(body.constraints(), kFreezeRotation | kFreezePositionX);
    extension.FreezePositionY(true);
    // Rotation, X and Y together make up the full set.
    EXPECT_EQ(body.constraints(), kFreezeAll);
    extension.FreezePositionX(false);
    // Only the X flag is cleared; Y was frozen separately and stays.
    EXPECT_EQ(body.constraints(), kFreezeRotation | kFreezePositionY);
    extension.FreezePositionY(false);
    EXPECT_EQ(body.constraints(), kFreezeRotation);
}

TEST_F(RigidbodyExtensionTest, StaticStopsTheBody) {
    // The speed is given first, so the unchanged position after five steps shows that becoming
    // static ends motion already under way.
    body.SetVelocity({2, 0});
    extension.Static();
    EXPECT_EQ(body.bodyType(), RigidbodyType2D::Static);
    Steps(5);
    EXPECT_EQ(body.position(), Vec2(0, 0));
}

}  // namespace
}  // namespace sensortest
