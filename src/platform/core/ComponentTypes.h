#pragma once
// ComponentTypes: a small id for every class a component lookup asks for, and an index for every
// class of component that has been attached. The answer to "is a component of class D a T, and
// where is its T part" is worked out once per pair (with the one dynamic_cast it ever costs) and
// kept in a table, so GetComponent, FindObjectsOfType and their kin cost two array reads per
// component. Used from the main thread only.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

class ComponentTypes {
public:
    static constexpr uint32_t kNoIndex = std::numeric_limits<uint32_t>::max();

    /// The index of the class of a component about to be attached; a new class grows the table.
    static uint32_t IndexOf(const std::type_info& componentClass);

    /// `component` as a T, or null when it is none.
    template <class T>
    static T* Cast(Component* component, uint32_t classIndex) {
        static const uint32_t asked = NextAskedId();
        const int32_t offset = Offset(classIndex, asked);
        if (offset == kUnknown) return Learn<T>(component, classIndex, asked);
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }

private:
    static constexpr int32_t kUnknown = std::numeric_limits<int32_t>::min();
    static constexpr int32_t kNotA = kUnknown + 1;

    static uint32_t NextAskedId();
    static int32_t Offset(uint32_t classIndex, uint32_t asked) {
        if (classIndex >= rows_.size()) return kUnknown;
        const std::vector<int32_t>& row = rows_[classIndex];
        return asked < row.size() ? row[asked] : kUnknown;
    }
    static void Remember(uint32_t classIndex, uint32_t asked, int32_t offset);

    static inline std::vector<std::vector<int32_t>> rows_;  // by class index, then asked id

    template <class T>
    static T* Learn(Component* component, uint32_t classIndex, uint32_t asked);
};

}  // namespace engine
