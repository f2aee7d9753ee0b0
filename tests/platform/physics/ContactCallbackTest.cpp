/*
 * Checks which collision and trigger hooks run, on which side, at which step and with what data.
 * Recorders on the touching objects log each event with its step number, and the tests compare
 * counts and steps after running the world. Timing differs by cause: switching a collider off or
 * to a trigger delivers exits inside that call, while moving a body away or changing its type in a
 * callback shows up with the next step.
 */
#include "PhysicsTestScene.h"

using namespace physicstest;

namespace {

/// Samples its body's velocity before each step.
class VelocitySampler : public Behaviour {
public:
    // With the component present from the start, entry k is the velocity going into step k + 1, so
    // the step number of an event minus one finds the velocity before it.
    std::vector<Vec2> velocities;
    void FixedUpdate() override { velocities.push_back(GetComponent<Rigidbody2D>()->velocity()); }
};

// Changes the set of live contacts from inside an exit callback. The handler dereferences other,
// so it must be set before the first exit.
class SwitchOffOnExit : public Behaviour {
public:
    SceneObject* other = nullptr;
    void OnCollisionExit(const Collision&) override { other->SetActive(false); }
};

// Fails inside a trigger hook, to show that the error is logged and the components after it still
// get their call.
class Thrower : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad handler"); }
};

/// Hears enters and exits only: its class overrides no stay hook, so it asks for no stay events.
class EnterExitRecorder : public Behaviour {
public:
    // Triggers and collisions share these counters, so one recorder serves both kinds of case.
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++enters; }
    void OnCollisionExit(const Collision&) override { ++exits; }
};

class ContactCallbackTest : public PhysicsTest {
protected:
    /// A static trigger area spanning y 0..1.
    EventRecorder& Area() {
        SceneObject& area = Object("area", {0, 0.5f});
        auto& box = area.AddComponent<BoxCollider2D>();
        box.SetSize({4, 1});
        box.SetIsTrigger(true);
        return area.AddComponent<EventRecorder>();
    }
    // Holds references only; the scene's objects must outlive it. With no child, both members name
    // the same object.
    struct Ball {
        SceneObject& body;
        SceneObject& shape;  // the object of its collider: the body's, or a child of it
    };
    /// A falling ball of radius 0.2.
    Ball MakeBall(Vec2 at, bool trigger, bool colliderOnChild) {
        SceneObject& body = Object("ball", at);
        body.AddComponent<Rigidbody2D>();
        SceneObject& shape = colliderOnChild ? Object("ballShape", {0, 0}, &body) : body;
        auto& circle = shape.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.2f);
        circle.SetIsTrigger(trigger);
        return {body, shape};
    }
};

struct PassCase {
    const char* name;
    bool ballIsTrigger;
    bool colliderOnChild;  // the ball's collider sits on a child of its body's object
};

class TriggerPassTest : public ContactCallbackTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPassTest, EnterOnceStayEveryStepBetweenExitOnceOnBothSides) {
    const PassCase& c = GetParam();
    EventRecorder& area = Area();
    const auto [ball, shape] = MakeBall({0, 3}, c.ballIsTrigger, c.colliderOnChild);
    EventRecorder& onShape = shape.AddComponent<EventRecorder>();
    // With the collider on a child, the body's object gets its own recorder, because events have
    // to reach both objects. Otherwise this is the same recorder again.
    EventRecorder& onBody = c.colliderOnChild ? ball.AddComponent<EventRecorder>() : onShape;
    Seconds(2);  // falls through the area and on

    for (const EventRecorder* r : {&area, &onShape, &onBody}) {
        ASSERT_EQ(r->Count("TriggerEnter"), 1);
        ASSERT_EQ(r->Count("TriggerExit"), 1);
        const int64_t enter = r->First("TriggerEnter")->step, exit = r->First("TriggerExit")->step;
        // Enter and exit take a step each and the stays fill those between: enter at step 10 and
        // exit at step 20 leave 9 stays.
        EXPECT_EQ(r->Count("TriggerStay"), exit - enter - 1);
        EXPECT_GT(r->Count("TriggerStay"), 5);
        int64_t expected = enter;
        // Each event must come exactly one step after the one before it, so a gap or two events in
        // one step fails here.
        for (const PhysicsEvent& e : r->events) {
            EXPECT_EQ(e.step, expected++) << e.kind;  // one event a step, in order
            // The area is told of the object that holds the collider, so for a child collider it
            // sees ballShape and not ball.
            EXPECT_EQ(e.other, r == &area ? shape.name() : "area");
        }
    }
    EXPECT_EQ(area.events.size(), onShape.events.size());
}

INSTANTIATE_TEST_SUITE_P(Bodies, TriggerPassTest,
                         ::testing::Values(PassCase{"SolidBall", false, false}, PassCase{"TriggerBall", true, false},
                                           PassCase{"ColliderOnChild", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StayCase {
    const char* name;
    bool ballIsTrigger;
    bool listenerOnBall;   // else the area or ground listens
    bool colliderOnChild;  // the ball's collider sits on a child; the listener on the body's object
};

class StayListenerTest : public ContactCallbackTest, public ::testing::WithParamInterface<StayCase> {};

// Only one side listens to stays; it hears one a step, and the other side's enter and exit are untouched.
TEST_P(StayListenerTest, TheListeningSideHearsAStayEveryStep) {
    const StayCase& c = GetParam();
    SceneObject& ground = Object("ground", {0, -0.5f});
    ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
    // The ground's top is at y 0 and the ball's radius is 0.2, so at 0.19 it already overlaps by
    // 0.01 and the contact begins without a fall.
    const auto [ball, shape] = MakeBall({0, 0.19f}, c.ballIsTrigger, c.colliderOnChild);
    EventRecorder& listener = (c.listenerOnBall ? ball : ground).AddComponent<EventRecorder>();
    EnterExitRecorder& deaf = (c.listenerOnBall ? ground : shape).AddComponent<EnterExitRecorder>();
    // A trigger is not pushed back by the ground, so gravity would pull it through and end the
    // contact early.
    if (c.ballIsTrigger) ball.GetComponent<Rigidbody2D>()->SetGravityScale(0);  // rests in the ground
    Steps(30);
    const std::string stay = c.ballIsTrigger ? "TriggerStay" : "CollisionStay";
    const std::string enter = c.ballIsTrigger ? "TriggerEnter" : "CollisionEnter";
    ASSERT_EQ(listener.Count(enter), 1);
    // One stay for each step after the enter: an enter at step 1 of 30 gives 29.
    EXPECT_EQ(listener.Count(stay), StepsTaken() - listener.First(enter)->step);
    // The side without a stay hook must still get its single enter, and no exit while the contact
    // lasts.
    EXPECT_EQ(deaf.enters, 1);
    EXPECT_EQ(deaf.exits, 0);
    ball.GetComponent<Rigidbody2D>()->SetPosition({0, 5});  // lifted off
    Steps(1);
    EXPECT_EQ(deaf.exits, 1);
    EXPECT_EQ(listener.events.back().kind, c.ballIsTrigger ? "TriggerExit" : "CollisionExit");
}

INSTANTIATE_TEST_SUITE_P(Sides, StayListenerTest,
                         ::testing::Values(StayCase{"SolidBallListens", false, true, false},
                                           StayCase{"GroundListens", false, false, false},
                                           StayCase{"BodyOfAChildColliderListens", false, true, true},
                                           StayCase{"TriggerBallListens", true, true, false},
                                           StayCase{"GroundListensToATrigger", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactCallbackTest, AStayListenerSwitchedOnMidContactHearsStaysFromTheNextStep) {
    Ground();
    Rigidbody2D& box = BoxBody("box", {0, 0.5f}, {1, 1});
    auto& deaf = box.sceneObject().AddComponent<EnterExitRecorder>();
    auto& late = box.sceneObject().AddComponent<EventRecorder>();
    // Off before the first step, so this recorder misses the enter that deaf counts.
    late.SetEnabled(false);
    Steps(10);
    ASSERT_EQ(deaf.enters, 1);
    EXPECT_TRUE(late.events.empty());

    late.SetEnabled(true);
    Steps(5);
    // Five stays and nothing else: switching on in mid-contact does not replay the enter.
    EXPECT_EQ(late.Kinds(), std::vector<std::string>(5, "CollisionStay"));
    late.SetEnabled(false);
    Steps(5);
    EXPECT_EQ(late.Count("CollisionStay"), 5);
    // Switched back on before the lift, so it hears the exit of a contact whose enter it never
    // got.
    late.SetEnabled(true);
    box.SetPosition({0, 5});  // lifted off: the exit comes as before
    Steps(1);
    EXPECT_EQ(late.events.back().kind, "CollisionExit");
    EXPECT_EQ(deaf.exits, 1);
}

TEST_F(ContactCallbackTest, OverlappingAreasEachCountTheBodyOnce) {
    EventRecorder& wide = Area();
    // Spans y 0 to 0.5 inside the wide area's 0 to 1, so the ball is in it for fewer steps.
    SceneObject& inner = Object("inner", {0, 0.25f});
    auto& innerBox = inner.AddComponent<BoxCollider2D>();
    innerBox.SetSize({1, 0.5f});
    innerBox.SetIsTrigger(true);
    EventRecorder& narrow = inner.AddComponent<EventRecorder>();
    Rigidbody2D& ball = CircleBody("ball", {0, 3}, 0.2f);
    EventRecorder& rec = ball.sceneObject().AddComponent<EventRecorder>();
    Seconds(2);
    for (const EventRecorder* area : {&wide, &narrow}) {
        EXPECT_EQ(area->Count("TriggerEnter"), 1);
        EXPECT_EQ(area->Count("TriggerExit"), 1);
    }
    EXPECT_EQ(rec.Count("TriggerEnter"), 2);  // once per pair
    EXPECT_EQ(rec.Count("TriggerExit"), 2);
    // While the ball is in both areas it hears two stays a step, one for each pair, so its total
    // is the sum of theirs.
    EXPECT_EQ(rec.Count("TriggerStay"), wide.Count("TriggerStay") + narrow.Count("TriggerStay"));
    EXPECT_LT(narrow.Count("TriggerStay"), wide.Count("TriggerStay"));
}

TEST_F(ContactCallbackTest, ContactReachesBothSidesWithTheImpactVelocityAndNormals) {
    Ground().sceneObject().AddComponent<EventRecorder>();
    EventRecorder& ground = *runtime.Find("Ground")->GetComponent<EventRecorder>();
    Rigidbody2D& ball = CircleBody("ball", {0, 1.25f}, 0.25f);
    EventRecorder& rec = ball.sceneObject().AddComponent<EventRecorder>();
    auto& sampler = ball.sceneObject().AddComponent<VelocitySampler>();
    Seconds(1);

    const PhysicsEvent* mine = rec.First("CollisionEnter");
    const PhysicsEvent* theirs = ground.First("CollisionEnter");
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->step, theirs->step);
    EXPECT_EQ(mine->other, "Ground");
    EXPECT_EQ(theirs->other, "ball");
    // The velocity it arrived with: the one it had going into the step it touched in.
    const Vec2 impact = sampler.velocities.at(static_cast<size_t>(mine->step - 1));
    // A fall of 1 m arrives at about 4.4 m/s, well past this bound.
    EXPECT_LT(impact.y, -3);
    // Relative velocity is the other body's minus one's own; with the ground at rest that is 0 -
    // impact.y for the ball, and the opposite sign for the ground.
    EXPECT_NEAR(mine->relativeVelocity.y, -impact.y, 1e-4f);  // the ground comes up at the ball
    EXPECT_NEAR(theirs->relativeVelocity.y, impact.y, 1e-4f);
    EXPECT_GE(mine->contactCount, 1);
    EXPECT_NEAR(mine->normal.y, 1, 1e-4f);    // out of the ground into the ball
    EXPECT_NEAR(theirs->normal.y, -1, 1e-4f);
    EXPECT_GT(rec.Count("CollisionStay"), 10);
    EXPECT_EQ(rec.Count("CollisionStay"), ground.Count("CollisionStay"));

    ball.SetPosition({0, 5});  // lifted off
    Steps(1);
    ASSERT_EQ(rec.Count("CollisionExit"), 1);
    EXPECT_EQ(ground.Count("CollisionExit"), 1);
    // An exit carries no contact points, since the bodies no longer touch.
    EXPECT_EQ(rec.events.back().contactCount, 0);
}

TEST_F(ContactCallbackTest, HeadOnBodiesSeeEachOthersApproachSpeed) {
    Rigidbody2D& a = CircleBody("a", {-1, 0}, 0.25f);
    Rigidbody2D& b = CircleBody("b", {1, 0}, 0.25f);
    // Without gravity the two stay on one line, so the hit is purely along x.
    for (Rigidbody2D* rb : {&a, &b}) rb->SetGravityScale(0);
    a.SetVelocity({2, 0});
    b.SetVelocity({-3, 0});
    auto& ra = a.sceneObject().AddComponent<EventRecorder>();
    auto& rbRec = b.sceneObject().AddComponent<EventRecorder>();
    Seconds(1);
    ASSERT_TRUE(ra.First("CollisionEnter") && rbRec.First("CollisionEnter"));
    // The other's velocity minus one's own: -3 - 2 = -5 for a, and 2 - (-3) = 5 for b.
    EXPECT_NEAR(ra.First("CollisionEnter")->relativeVelocity.x, -5, 1e-4f);
    EXPECT_NEAR(rbRec.First("CollisionEnter")->relativeVelocity.x, 5, 1e-4f);
    // The normal points out of the other body into the listener; a is on the left, so it is
    // negative.
    EXPECT_NEAR(ra.First("CollisionEnter")->normal.x, -1, 1e-3f);
}

TEST_F(ContactCallbackTest, ABoxOnTheGroundStaysOncePerStepWhateverItsContactPoints) {
    Ground();
    Rigidbody2D& box = BoxBody("box", {0, 0.5f}, {1, 1});
    auto& rec = box.sceneObject().AddComponent<EventRecorder>();
    Seconds(1);
    ASSERT_EQ(rec.Count("CollisionEnter"), 1);
    const PhysicsEvent& last = rec.events.back();
    // Both points come in one event; a stay for each point would double the count checked below.
    EXPECT_EQ(last.contactCount, 2);  // two corners on the ground
    EXPECT_EQ(rec.Count("CollisionStay"), StepsTaken() - rec.First("CollisionEnter")->step);
}

TEST_F(ContactCallbackTest, RebuildingATouchingColliderKeepsTheContact) {
    Ground();
    Rigidbody2D& box = BoxBody("box", {0, 0.5f}, {1, 1});
    auto& rec = box.sceneObject().AddComponent<EventRecorder>();
    Seconds(1);
    // Box2D ends a fixture's contacts when the fixture is destroyed, so a new size or scale would
    // look like an exit and a second enter unless the pair is carried over. Only the width
    // changes, which keeps the box resting on the ground.
    box.sceneObject().GetComponent<BoxCollider2D>()->SetSize({1.2f, 1});
    box.sceneObject().SetLocalScale({1.1f, 1, 1});
    Seconds(1);
    EXPECT_EQ(rec.Count("CollisionEnter"), 1);
    EXPECT_EQ(rec.Count("CollisionExit"), 0);
}

TEST_F(ContactCallbackTest, DisablingAColliderEndsItsContactsAtOnceOnBothSides) {
    auto& groundRec = Ground().sceneObject().AddComponent<EventRecorder>();
    Rigidbody2D& box = BoxBody("box", {0, 0.5f}, {1, 1});
    auto& rec = box.sceneObject().AddComponent<EventRecorder>();
    Seconds(1);
    auto& collider = *box.sceneObject().GetComponent<BoxCollider2D>();
    // The exits are delivered inside this call; the counts are checked before another step runs.
    collider.SetEnabled(false);
    EXPECT_EQ(rec.Count("CollisionExit"), 1);  // the box's other components are still on
    EXPECT_EQ(groundRec.Count("CollisionExit"), 1);
    Steps(3);
    EXPECT_EQ(groundRec.Count("CollisionStay"), rec.Count("CollisionStay"));
    // With the collider off, further steps must add no stays.
    const int staysBefore = rec.Count("CollisionStay");
    Steps(3);
    EXPECT_EQ(rec.Count("CollisionStay"), staysBefore);

    collider.SetEnabled(true);
    // The box has been falling for six steps with nothing to hold it, so it is put back on the
    // ground to touch again.
    box.SetPosition({0, 0.5f});
    Steps(2);
    EXPECT_EQ(rec.Count("CollisionEnter"), 2);
    EXPECT_EQ(groundRec.Count("CollisionEnter"), 2);
}

TEST_F(ContactCallbackTest, SwitchingToTriggerEndsTheContactAndStartsAnOverlap) {
    auto& area = Area();
    Rigidbody2D& crate = BoxBody("crate", {0, 0.5f}, {0.5f, 0.5f});
    // Keeps the crate in the area, which as a trigger would let it fall through.
    crate.SetGravityScale(0);
    auto& rec = crate.sceneObject().AddComponent<EventRecorder>();
    Steps(2);
    EXPECT_EQ(rec.Count("TriggerEnter"), 1);
    // The overlap's exit comes within this call, but the collision that replaces it is only found
    // by the next step.
    area.sceneObject().GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    EXPECT_EQ(rec.Count("TriggerExit"), 1);
    Steps(1);
    EXPECT_EQ(rec.Count("CollisionEnter"), 1);
}

TEST_F(ContactCallbackTest, SwitchingOffTheOtherObjectInACallbackIsSafeAndEndsThePair) {
    EventRecorder& area = Area();
    std::vector<SceneObject*> balls;
    // The balls start at x -1, 0 and 1 at one height, so they reach the area in the same step.
    for (int i = 0; i < 3; ++i) {
        Rigidbody2D& ball = CircleBody("ball" + std::to_string(i), {static_cast<float>(i) - 1, 1.5f}, 0.2f);
        ball.sceneObject().AddComponent<EventRecorder>();
        balls.push_back(&ball.sceneObject());
    }
    // The first ball to come in switches off all three: the others are entering in the same step.
    area.onTriggerEnter = [&](Collider&) {
        for (SceneObject* b : balls) b->SetActive(false);
    };
    Seconds(1);
    // The other two pairs end before their enters are handed out, so the area hears neither an
    // enter nor an exit for them.
    EXPECT_EQ(area.Count("TriggerEnter"), 1);
    EXPECT_EQ(area.Count("TriggerExit"), 1);
    EXPECT_EQ(area.Count("TriggerStay"), 0);
    // Inactive objects still exist, so their recorders can be read.
    for (SceneObject* b : balls) EXPECT_EQ(b->GetComponent<EventRecorder>()->Count("TriggerStay"), 0);
}

TEST_F(ContactCallbackTest, DestroyingInACallbackIsSafeAndTheExitComesWhenTheObjectGoes) {
    EventRecorder& area = Area();
    Rigidbody2D& ball = CircleBody("ball", {0, 1.5f}, 0.2f);
    auto& ballRec = ball.sceneObject().AddComponent<EventRecorder>();
    ballRec.onTriggerEnter = [&](Collider& other) { Destroy(other.sceneObject()); };  // would destroy the area
    area.onTriggerEnter = [&](Collider& other) { Destroy(other.sceneObject()); };     // gets in first: the ball goes
    Seconds(1);
    // The area still gets its exit although the object that left is being destroyed.
    EXPECT_EQ(area.Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(area.events[0].step, area.events[1].step);  // at the end of that frame
    // Looked up by name, because the ball and ballRec references no longer refer to live objects
    // after that frame.
    EXPECT_EQ(runtime.Find("ball"), nullptr);
    EXPECT_NE(runtime.Find("area"), nullptr);  // a destroyed ball's components hear nothing more
}

TEST_F(ContactCallbackTest, AContactEndedByACallbackIsReportedAfterTheNextStep) {
    auto& groundRec = Ground().sceneObject().AddComponent<EventRecorder>();
    Rigidbody2D& ball = CircleBody("ball", {0, 1}, 0.25f);
    auto& rec = ball.sceneObject().AddComponent<EventRecorder>();
    // The ground is static too, so this ends the contact while its own enter is being handed out.
    rec.onCollisionEnter = [&](const Collision&) { ball.SetBodyType(RigidbodyType2D::Static); };  // static pairs never touch
    Seconds(1);
    EXPECT_EQ(rec.Kinds(), (std::vector<std::string>{"CollisionEnter", "CollisionExit"}));
    EXPECT_EQ(groundRec.Kinds(), (std::vector<std::string>{"CollisionEnter", "CollisionExit"}));
    // The exit waits for the following step, and no stay comes between.
    EXPECT_EQ(rec.events[1].step, rec.events[0].step + 1);
}

TEST_F(ContactCallbackTest, ExitsHandedOutWhileAnotherColliderLeavesReachEachSideOnce) {
    auto& ground = Ground();
    auto& groundRec = ground.sceneObject().AddComponent<EventRecorder>();
    Rigidbody2D& a = BoxBody("a", {-1, 0.25f}, {0.5f, 0.5f});
    Rigidbody2D& b = BoxBody("b", {1, 0.25f}, {0.5f, 0.5f});
    auto& recA = a.sceneObject().AddComponent<EventRecorder>();
    auto& recB = b.sceneObject().AddComponent<EventRecorder>();
    // Whichever box hears of the ground leaving first switches the other one off.
    a.sceneObject().AddComponent<SwitchOffOnExit>().other = &b.sceneObject();
    // Which box is told first is left open, so each can switch the other off and the check below
    // adds up both counts.
    b.sceneObject().AddComponent<SwitchOffOnExit>().other = &a.sceneObject();
    Seconds(0.5);
    // Hands out the exits of both contacts within this call. The ground must hear both, even
    // though one box is switched off halfway through.
    ground.SetEnabled(false);
    EXPECT_EQ(groundRec.Count("CollisionExit"), 2);
    EXPECT_EQ(recA.Count("CollisionExit") + recB.Count("CollisionExit"), 1);  // the other was off by its turn
    // Further steps must not deliver either exit to the ground a second time.
    Steps(2);
    EXPECT_EQ(groundRec.Count("CollisionExit"), 2);
}

TEST_F(ContactCallbackTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    EventRecorder& area = Area();
    area.sceneObject().AddComponent<Thrower>();
    // Added after the thrower, so its enter shows that the hand-out went on past the exception.
    auto& after = area.sceneObject().AddComponent<EventRecorder>();
    CircleBody("ball", {0, 1.5f}, 0.2f);
    // Set up before the steps run, so that it is there when the handler's failure is logged.
    LogCapture log;
    Seconds(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnTriggerEnter of (anonymous namespace)::Thrower on area failed: bad handler"));
    EXPECT_EQ(after.Count("TriggerEnter"), 1);
}

}  // namespace
