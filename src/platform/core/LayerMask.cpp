/*
 * Keeps one table of 32 layer names, built on first use with three of them filled in, and searches
 * it in both directions. An empty entry marks an unnamed layer, which is why NameToLayer turns an
 * empty name away instead of matching the first free slot.
 */
#include "platform/core/LayerMask.h"

#include <stdexcept>

namespace engine {

std::array<std::string, 32>& Layers::names() {
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        t[0] = "Default";
        t[2] = "Ignore Raycast";
        t[5] = "UI";
        return t;
    }();
    return table;
}

std::optional<int> Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const auto& t = names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (t[i] == name) return i;
    return std::nullopt;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? names()[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " is not in 0..31");
    names()[layer] = std::move(name);
}

void Layers::ResetNames() {
    names() = {};
    names()[0] = "Default";
    names()[2] = "Ignore Raycast";
    names()[5] = "UI";
}

}  // namespace engine
