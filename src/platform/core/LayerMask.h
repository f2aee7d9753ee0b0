#pragma once
// Layers 0..31 by number and by name, and masks of them. The names come from the physics layer
// table of the content; masks in content may be written with either.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    uint32_t value = 0;
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;
    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
};

class Layers {
public:
    static std::optional<int> NameToLayer(std::string_view name);  // none for an unnamed layer
    static const std::string& LayerToName(int layer);               // empty for an unnamed layer
    static void SetName(int layer, std::string name);               // throws std::out_of_range outside 0..31
    static void ResetNames();                                       // only "Default" (0), "Ignore Raycast" (2), "UI" (5)

private:
    static std::array<std::string, 32>& names();
};

}  // namespace engine
