/*
 * Keeps contact pairs in a dense vector and finds them through a linear-probing table of indices
 * into it. Hashing and comparison both ignore the order of the two colliders. Adding or removing a
 * pair changes the version, which tells callers that remembered indices may be stale; pointers to
 * pairs do not outlast such a change either.
 */
#include "platform/physics/ContactPairTable.h"

#include <cassert>

namespace engine {

namespace {
bool Same(const ContactPair& p, const Collider* x, const Collider* y) {
    return (p.a == x && p.b == y) || (p.a == y && p.b == x);
}
}  // namespace

ContactPairTable::ContactPairTable(size_t capacity) {
    pairs_.reserve(capacity);
    // Two slots or more per pair, in a power of two so that a mask can wrap the probe: 256 pairs
    // get 512 slots.
    size_t slots = 64;
    while (slots < capacity * 2) slots *= 2;
    slots_.assign(slots, -1);
}

size_t ContactPairTable::Home(const Collider* x, const Collider* y) const {
    auto lo = reinterpret_cast<uintptr_t>(x < y ? x : y);
    auto hi = reinterpret_cast<uintptr_t>(x < y ? y : x);
    uint64_t h = (static_cast<uint64_t>(lo) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(hi) + 0x632BE59BD9B4E019ull + (lo << 6));
    h ^= h >> 29;
    return static_cast<size_t>(h) & (slots_.size() - 1);
}

ContactPair* ContactPairTable::Find(const Collider* x, const Collider* y) {
    const size_t mask = slots_.size() - 1;
    // This loop ends because at least half of the slots stay empty.
    for (size_t s = Home(x, y);; s = (s + 1) & mask) {
        int32_t index = slots_[s];
        if (index < 0) return nullptr;
        if (Same(pairs_[index], x, y)) return &pairs_[index];
    }
}

size_t ContactPairTable::SlotOf(const Collider* x, const Collider* y) const {
    const size_t mask = slots_.size() - 1;
    for (size_t s = Home(x, y);; s = (s + 1) & mask) {
        assert(slots_[s] >= 0);
        if (Same(pairs_[slots_[s]], x, y)) return s;
    }
}

void ContactPairTable::Grow() {
    slots_.assign(slots_.size() * 2, -1);
    const size_t mask = slots_.size() - 1;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        size_t s = Home(pairs_[i].a, pairs_[i].b);
        while (slots_[s] >= 0) s = (s + 1) & mask;
        slots_[s] = static_cast<int32_t>(i);
    }
}

ContactPair& ContactPairTable::Add(Collider* a, Collider* b) {
    // With 512 slots, the 257th pair doubles the table.
    if ((pairs_.size() + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    size_t s = Home(a, b);
    while (slots_[s] >= 0) s = (s + 1) & mask;
    slots_[s] = static_cast<int32_t>(pairs_.size());
    ++version_;
    ContactPair& pair = pairs_.emplace_back();
    pair.a = a;
    pair.b = b;
    return pair;
}

void ContactPairTable::RemoveAt(size_t index) {
    ++version_;
    const size_t mask = slots_.size() - 1;
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    size_t hole = SlotOf(pairs_[index].a, pairs_[index].b);
    for (size_t next = (hole + 1) & mask; slots_[next] >= 0; next = (next + 1) & mask) {
        const ContactPair& p = pairs_[slots_[next]];
        size_t home = Home(p.a, p.b);
        // An entry may move back only if the hole lies between its home and its present slot,
        // counting round the end. With the hole at 5 and next at 7, an entry with home 4 moves,
        // but one with home 6 stays, since a search starting at 6 would not look at 5.
        bool movable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (movable) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = -1;

    const size_t last = pairs_.size() - 1;
    if (index != last) {
        // The last pair's slot must be redirected before pop_back, because SlotOf compares through
        // pairs_.
        slots_[SlotOf(pairs_[last].a, pairs_[last].b)] = static_cast<int32_t>(index);
        pairs_[index] = pairs_[last];
    }
    pairs_.pop_back();
}

void ContactPairTable::Remove(const Collider* x, const Collider* y) {
    if (ContactPair* p = Find(x, y)) RemoveAt(static_cast<size_t>(p - pairs_.data()));
}

}  // namespace engine
