#pragma once
// The pairs of colliders whose fixtures touch, with what each side has been told. A dense list in
// a stable order (so callbacks go out in the same order on every run) indexed by an open-addressing
// hash; it only allocates when it grows past its largest size so far.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;

struct ContactPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    int contacts = 0;      // touching Box2D contacts between their fixtures
    bool trigger = false;  // either side is a trigger
    uint8_t entered = 0;   // sides told of the enter: bit 0 for a, bit 1 for b
    uint8_t exited = 0;    // sides told of the exit
    bool exiting = false;  // its exit is being handed out; it goes after that
    Vec2 enterVelocity;    // b's body velocity minus a's as they met
};

class ContactPairTable {
public:
    explicit ContactPairTable(size_t capacity = 256);  // pairs it holds before it first grows

    ContactPair* Find(const Collider* x, const Collider* y);   // either order
    ContactPair& Add(Collider* a, Collider* b);                // not there yet
    void RemoveAt(size_t index);                               // moves the last pair into its place
    void Remove(const Collider* x, const Collider* y);
    std::vector<ContactPair>& pairs() { return pairs_; }
    uint64_t version() const { return version_; }             // changes whenever a pair is added or removed

private:
    size_t Home(const Collider* x, const Collider* y) const;
    size_t SlotOf(const Collider* x, const Collider* y) const;  // the slot naming that pair; it must exist
    void Grow();

    std::vector<ContactPair> pairs_;
    std::vector<int32_t> slots_;  // index into pairs_, or -1; the size is a power of two
    uint64_t version_ = 0;
};

}  // namespace engine
