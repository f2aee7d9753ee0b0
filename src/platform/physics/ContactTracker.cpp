/*
 * Counts Box2D's touches per collider pair during the step and turns them into enter, stay and
 * exit callbacks afterwards. BeginContact and EndContact only update the pair table; Dispatch then
 * lists the events and delivers each to side a and then side b. EndPairsOf moves a leaving
 * collider's pairs out of the table and delivers their exits from a separate list, so it can be
 * called from inside a callback. The entered and exited bits record what each side was told.
 * Callbacks can change the table, so delivery looks a pair up again instead of keeping a pointer
 * to it.
 */
#include "platform/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "platform/physics/CallListeners.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

namespace {

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

// A collider without a body counts as standing still.
Vec2 VelocityOf(const Collider& collider) {
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body ? body->velocity() : Vec2{};
}

Vec2 Velocity(const b2Body* body) { return {body->GetLinearVelocity().x, body->GetLinearVelocity().y}; }

// Asks the same two objects that Tell calls: the collider's own and its body's.
bool SideListens(const Collider& collider, ComponentHook stayHook) {
    if (collider.sceneObject().HasEnabledListener(stayHook)) return true;
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body && body->sceneObject().HasEnabledListener(stayHook);
}

// Stays are most of a step's events; a pair nobody on either side listens to costs no event.
bool StayHeard(const ContactPair& p) {
    const ComponentHook hook = p.trigger ? kHookTriggerStay : kHookCollisionStay;
    return SideListens(*p.a, hook) || SideListens(*p.b, hook);
}

// Pairs of one leaving collider; a drop deep in a heap touches about eight, so it never grows in play.
constexpr size_t kBatchCapacity = 128;
constexpr size_t kBatchDepths = 4;  // exits handed out inside exits rarely nest deeper

// Both name lists are indexed by Kind, so they must stay in the order Enter, Stay, Exit.
constexpr const char* kTriggerHooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
constexpr const char* kCollisionHooks[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};

}  // namespace

ContactTracker::ContactTracker() {
    events_.reserve(256);
    inFlight_.reserve(kBatchDepths);
    // Made up front so that ending a collider's pairs in play finds its list ready.
    for (size_t depth = 0; depth < kBatchDepths; ++depth) {
        batches_.push_back(std::make_unique<Batch>());
        batches_.back()->reserve(kBatchCapacity);
    }
}

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    ContactPair* pair = table_.Find(a, b);
    if (!pair) {
        pair = &table_.Add(a, b);
        // Decided once, when the pair is added; further fixtures of the same pair do not change
        // it.
        pair->trigger = fa->IsSensor() || fb->IsSensor();
    }
    // Only the first touch of a pair nobody has been told about sets the velocity, so more
    // fixtures touching in the same step leave it alone.
    if (pair->contacts == 0 && pair->entered == 0) {
        // Velocities before the step resolves the impact: how fast they met.
        Vec2 va = Velocity(fa->GetBody()), vb = Velocity(fb->GetBody());
        // The table may hold the pair in the other order, so the difference is turned to stay the
        // pair's b minus its a. If a rests and b falls at (0, -3), the result is (0, -3) whichever
        // fixture Box2D names first.
        pair->enterVelocity = pair->a == a ? vb - va : va - vb;
    }
    ++pair->contacts;
}

void ContactTracker::EndContact(b2Contact* contact) {
    ContactPair* pair = table_.Find(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    // At zero the pair stays in the table for Dispatch to judge; if another contact begins before
    // that, the pair reads as never having parted. A pair that EndPairsOf already took out is not
    // found and needs nothing.
    if (pair && pair->contacts > 0) --pair->contacts;
}

// Calls one side's hooks for one event. selfBody is asked only after the first object's callbacks
// have run, because they may have changed which body the collider has. keepGoing is handed to
// CallListeners and checked again between the two objects, so the second is skipped once the pair
// is gone.
template <class BodyOf, class KeepGoing>
void ContactTracker::Tell(Collider& self, Collider& other, Kind kind, bool trigger, Vec2 relativeVelocity,
                          BodyOf&& selfBody, KeepGoing&& keepGoing) {
    // Drops the cached points, so that the first request in this delivery reads the contacts as
    // they are now.
    pointsA_ = pointsB_ = nullptr;
    const int k = static_cast<int>(kind);
    auto run = [&](SceneObject& object) {
        if (trigger) {
            CallListeners(
                object, kTriggerHooks[k],
                [&](Component& c) {
                    if (kind == Kind::Enter) c.OnTriggerEnter(other);
                    else if (kind == Kind::Stay) c.OnTriggerStay(other);
                    else c.OnTriggerExit(other);
                },
                keepGoing);
        } else {
            const Collision collision(*this, self, other, relativeVelocity, kind == Kind::Exit);
            CallListeners(
                object, kCollisionHooks[k],
                [&](Component& c) {
                    if (kind == Kind::Enter) c.OnCollisionEnter(collision);
                    else if (kind == Kind::Stay) c.OnCollisionStay(collision);
                    else c.OnCollisionExit(collision);
                },
                keepGoing);
        }
    };
    SceneObject& own = self.sceneObject();
    run(own);
    if (!keepGoing()) return;
    if (Rigidbody2D* body = selfBody(); body && &body->sceneObject() != &own) run(body->sceneObject());
}

// Lists all events before the first callback runs, so that what callbacks do to the table cannot
// add events to this round. Call it after the step, not during it.
void ContactTracker::Dispatch() {
    auto& pairs = table_.pairs();
    // Runs backwards because RemoveAt fills the gap with the last pair, which has then been
    // checked already.
    for (size_t i = pairs.size(); i-- > 0;)
        if (pairs[i].contacts == 0 && pairs[i].entered == 0) table_.RemoveAt(i);  // began and ended unseen
    events_.clear();
    for (size_t i = 0; i < pairs.size(); ++i) {
        ContactPair& p = pairs[i];
        // entered is 3 when both sides know of the enter. A touching pair with any other value
        // gets an Enter event, and DeliverFromTable passes over a side whose bit is already set.
        Kind kind = p.contacts > 0 ? (p.entered == 3 ? Kind::Stay : Kind::Enter) : Kind::Exit;
        p.exiting = kind == Kind::Exit;
        if (kind == Kind::Stay && !StayHeard(p)) continue;
        events_.push_back({p.a, p.b, static_cast<uint32_t>(i), kind});
    }
    eventsVersion_ = table_.version();

    for (size_t e = 0; e < events_.size(); ++e) {
        const Event event = events_[e];
        const ContactPair* p = PairOf(event);
        if (!p) continue;  // ended by an earlier callback
        // One relative velocity for both sides, b's minus a's; an enter's is from before the impact.
        const Vec2 relative = event.kind == Kind::Enter ? p->enterVelocity : VelocityOf(*p->b) - VelocityOf(*p->a);
        DeliverFromTable(event, 0, relative);
        DeliverFromTable(event, 1, relative);
    }
    // Pairs whose contact ended during the callbacks stay for the next step to report.
    for (size_t i = pairs.size(); i-- > 0;)
        if (pairs[i].exiting) table_.RemoveAt(i);
}

ContactPair* ContactTracker::PairOf(const Event& event) {
    // Callbacks rarely end pairs; until one does, the index made with the event still holds.
    if (table_.version() == eventsVersion_) return &table_.pairs()[event.index];
    return table_.Find(event.a, event.b);
}

// Tells one side of an event, 0 being a and 1 being b, after checking that the pair still exists
// and that this side is due it.
void ContactTracker::DeliverFromTable(const Event& event, int side, Vec2 relativeVelocity) {
    ContactPair* p = PairOf(event);
    if (!p) return;
    const uint8_t bit = static_cast<uint8_t>(1u << side);
    switch (event.kind) {
        case Kind::Enter:
            if (p->entered & bit) return;
            // Set before the callbacks run: if one of them switches a collider off, EndPairsOf
            // sees that this side knows of the enter and is owed an exit.
            p->entered |= bit;
            break;
        case Kind::Stay:
            if (!(p->entered & bit)) return;
            break;
        case Kind::Exit:
            if (!(p->entered & bit) || (p->exited & bit)) return;
            // Also set first, so that an EndPairsOf inside the callback copies the mark and does
            // not send this exit twice.
            p->exited |= bit;
            break;
    }
    // Bound to the colliders themselves, since a callback may grow or reorder the table and leave
    // p dangling.
    Collider& self = side == 0 ? *p->a : *p->b;
    Collider& other = side == 0 ? *p->b : *p->a;
    Tell(
        self, other, event.kind, p->trigger, side == 0 ? relativeVelocity : -relativeVelocity,
        [&] { return self.attachedRigidbody(); },
        [&] { return PairOf(event) != nullptr; });
}

// Takes the collider's pairs out of the table before handing out their exits. formerBody is the
// body it was attached to, needed because the collider no longer names it once it is off.
void ContactTracker::EndPairsOf(Collider& leaving, Ref<Rigidbody2D> formerBody) {
    SettleInFlight(leaving, formerBody);
    // One list per nesting depth: exits handed out below may end the pairs of other colliders.
    const size_t depth = inFlight_.size();
    // Batches sit behind unique_ptr so that the pointers in inFlight_ stay valid when this vector
    // grows.
    if (batches_.size() == depth) {
        batches_.push_back(std::make_unique<Batch>());
        batches_.back()->reserve(kBatchCapacity);
    }
    Batch& batch = *batches_[depth];
    batch.clear();
    auto& pairs = table_.pairs();
    for (size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].a == &leaving || pairs[i].b == &leaving) batch.push_back(pairs[i]);
    // With the pairs gone from the table, a Dispatch that is under way finds nothing for them and
    // stops telling their sides.
    for (const ContactPair& p : batch) table_.Remove(p.a, p.b);
    if (batch.empty()) return;

    // Listed here so that a nested call for another collider takes the next batch and can settle
    // entries in this one.
    inFlight_.push_back(&batch);
    for (size_t i = 0; i < batch.size(); ++i) {
        DeliverFromBatch(batch, i, 0, leaving, formerBody);
        DeliverFromBatch(batch, i, 1, leaving, formerBody);
    }
    inFlight_.pop_back();
}

// A struck entry has null colliders. That makes the outer loop skip it, and it also stops an outer
// Tell still busy with it, whose keepGoing compares the entry's a with the one it started with.
void ContactTracker::SettleInFlight(Collider& leaving, const Ref<Rigidbody2D>& formerBody) {
    // An outer call is still handing out exits that name this collider; hand them out now,
    // while it is certainly alive, and strike them from that list.
    for (Batch* batch : inFlight_)
        for (size_t i = 0; i < batch->size(); ++i) {
            ContactPair& p = (*batch)[i];
            if (p.a != &leaving && p.b != &leaving) continue;
            DeliverFromBatch(*batch, i, 0, leaving, formerBody);
            DeliverFromBatch(*batch, i, 1, leaving, formerBody);
            (*batch)[i].a = (*batch)[i].b = nullptr;
        }
}

void ContactTracker::DeliverFromBatch(Batch& batch, size_t index, int side, Collider& leaving,
                                      const Ref<Rigidbody2D>& formerBody) {
    ContactPair& p = batch[index];
    const uint8_t bit = static_cast<uint8_t>(1u << side);
    if (!p.a || !(p.entered & bit) || (p.exited & bit)) return;
    // Marked before the callbacks, so that settling this same entry from inside one of them does
    // not repeat the exit.
    p.exited |= bit;
    Collider& self = side == 0 ? *p.a : *p.b;
    Collider& other = side == 0 ? *p.b : *p.a;
    Vec2 relative = VelocityOf(*p.b) - VelocityOf(*p.a);
    if (side == 1) relative = -relative;
    Collider* a = p.a;
    Tell(
        self, other, Kind::Exit, p.trigger, relative,
        [&]() -> Rigidbody2D* { return &self == &leaving ? formerBody.get() : self.attachedRigidbody(); },
        [&batch, index, a] { return batch[index].a == a; });
}

// Gathers the current points between two colliders and caches them for the last pair asked about.
// The cache depends on the order: asking for (b, a) after (a, b) gathers again, with the normals
// turned round. The returned span views the shared list, so a request for another pair overwrites
// it.
std::span<const ContactPoint2D> ContactTracker::Points(const Collider& a, const Collider& b) const {
    if (pointsA_ == &a && pointsB_ == &b) return points_;
    points_.clear();
    pointsA_ = &a;
    pointsB_ = &b;
    // Without fixtures there is no Box2D body to scan; the empty answer is cached as well.
    if (a.fixtures().empty() || b.fixtures().empty()) return points_;
    b2Body* bodyA = a.fixtures().front()->GetBody();
    b2Body* bodyB = b.fixtures().front()->GetBody();
    // Walk the contact list of the dynamic side, the lighter when both are: it has fewer contacts.
    const bool aDynamic = bodyA->GetType() == b2_dynamicBody, bDynamic = bodyB->GetType() == b2_dynamicBody;
    // If both are dynamic at 2 kg and 5 kg, the 2 kg body is scanned; if only b is dynamic, b is.
    b2Body* scan = aDynamic && (!bDynamic || bodyA->GetMass() <= bodyB->GetMass()) ? bodyA : bodyB;
    for (b2ContactEdge* edge = scan->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // Box2D keeps a contact as soon as the fixtures' bounding boxes overlap, so being in the
        // list does not mean touching.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const Collider* ca = ColliderOf(contact->GetFixtureA());
        const Collider* cb = ColliderOf(contact->GetFixtureB());
        const bool forward = ca == &a && cb == &b;
        if (!forward && !(ca == &b && cb == &a)) continue;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const b2Manifold* manifold = contact->GetManifold();
        for (int i = 0; i < manifold->pointCount; ++i) {
            ContactPoint2D point;
            point.point = {world.points[i].x, world.points[i].y};
            // Box2D's world normal points from fixture A to fixture B, so it is negated when the
            // fixtures come as (b, a).
            point.normal = forward ? Vec2{world.normal.x, world.normal.y} : Vec2{-world.normal.x, -world.normal.y};
            point.separation = world.separations[i];
            point.normalImpulse = manifold->points[i].normalImpulse;
            point.tangentImpulse = manifold->points[i].tangentImpulse;
            points_.push_back(point);
        }
    }
    return points_;
}

}  // namespace engine
