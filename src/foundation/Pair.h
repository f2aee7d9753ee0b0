#pragma once
// Pair: a two-value holder set in content (for instance the two bodies of a squeezable prop).
// Two pairs are equal when both members are equal by their own equality.
#include <cstddef>
#include <functional>

#include "platform/core/Ref.h"

template <class K, class V>
struct Pair {
    K t1{};
    V t2{};

    Pair() = default;
    Pair(K first, V second) : t1(std::move(first)), t2(std::move(second)) {}

    bool Equals(const Pair& other) const {
        return this == &other || (MemberEquals(t1, other.t1) && MemberEquals(t2, other.t2));
    }
    bool Equals(const Pair* other) const { return other && Equals(*other); }  // never equal to none
    bool operator==(const Pair& other) const { return Equals(other); }
    size_t GetHashCode() const {
        size_t h1 = MemberHash(t1), h2 = MemberHash(t2);
        return h1 ^ (h2 + 0x9e3779b97f4a7c15ull + (h1 << 6) + (h1 >> 2));
    }

private:
    // Two absent handles are equal even when they once named different objects.
    template <class T>
    static bool MemberEquals(const engine::Ref<T>& a, const engine::Ref<T>& b) {
        return (!a && !b) || a == b;
    }
    template <class T>
    static bool MemberEquals(const T& a, const T& b) {
        return a == b;
    }
    // Absent handles hash alike, as they compare equal.
    template <class T>
    static size_t MemberHash(const engine::Ref<T>& r) {
        return r ? std::hash<engine::Ref<T>>{}(r) : 0;
    }
    template <class T>
    static size_t MemberHash(const T& v) {
        return std::hash<T>{}(v);
    }
};

template <class K, class V>
struct std::hash<Pair<K, V>> {
    size_t operator()(const Pair<K, V>& p) const { return p.GetHashCode(); }
};
