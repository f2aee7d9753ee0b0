#pragma once
// Hears Box2D's contact begin and end while the world steps, and afterwards tells the colliders'
// components: enter, stay and exit once per collider pair and step, to both sides, each told of
// the other, first on the collider's object and then, when different, on its body's object.
// Nothing of the game runs inside the solver.
//
// A pair counts as touching while any contact between their fixtures touches, so rebuilding a
// collider's fixtures between steps does not read as leaving and coming back. Whatever a callback
// switches off or destroys is settled on the spot: a collider that leaves the world ends its pairs
// with exits to the sides that were told of the enter and not yet of an exit.
#include <memory>
#include <span>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/core/Ref.h"
#include "platform/physics/ContactPairTable.h"
#include "platform/physics/ContactPoint2D.h"

namespace engine {

class Collider;
class Rigidbody2D;

class ContactTracker final : public b2ContactListener {
public:
    ContactTracker();
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Dispatch();                                              // the callbacks of the step just taken
    void EndPairsOf(Collider& collider, Ref<Rigidbody2D> formerBody);  // it has left the world: exits now
    std::span<const ContactPoint2D> Points(const Collider& a, const Collider& b) const;  // normals from a into b

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Collider* a;
        Collider* b;
        uint32_t index;  // in the table, while nothing was added or removed
        Kind kind;
    };
    using Batch = std::vector<ContactPair>;

    template <class BodyOf, class KeepGoing>
    void Tell(Collider& self, Collider& other, Kind kind, bool trigger, Vec2 relativeVelocity, BodyOf&& selfBody,
              KeepGoing&& keepGoing);
    ContactPair* PairOf(const Event& event);
    void DeliverFromTable(const Event& event, int side, Vec2 relativeVelocity);
    void DeliverFromBatch(Batch& batch, size_t index, int side, Collider& leaving, const Ref<Rigidbody2D>& formerBody);
    void SettleInFlight(Collider& leaving, const Ref<Rigidbody2D>& formerBody);

    ContactPairTable table_;
    std::vector<Event> events_;
    uint64_t eventsVersion_ = 0;  // the table's version when events_ was made
    std::vector<Batch*> inFlight_;  // exits being handed out for colliders that left
    std::vector<std::unique_ptr<Batch>> batches_;  // their lists by depth, kept for reuse
    mutable std::vector<ContactPoint2D> points_;
    mutable const Collider* pointsA_ = nullptr;
    mutable const Collider* pointsB_ = nullptr;
};

}  // namespace engine
